/*
 * Keeps one pair of callbacks in AppState and forwards load results to them. The pair is shared
 * and not held by a loader object, because the functions that native code calls are static.
 */
#include "platform/device/zr_texture_manager.h"

#include "engine/system/app_state.h"

namespace holdout {
namespace {

using ZrTextureLoader = ZrTextureManager::ZrTextureLoader;

struct Callbacks {
  ZrTextureLoader::Callback callbackTextureLoad;
  ZrTextureLoader::Callback callbackTextureFail;
};

}  // namespace

void ZrTextureLoader::Init(Callback callbackLoad, Callback callbackFail) {
  // Replaces both callbacks together. Deinit passes two empty ones, after which results are
  // dropped.
  AppState<Callbacks>() = {std::move(callbackLoad), std::move(callbackFail)};
}

void ZrTextureLoader::OnTextureLoad(Handle textureID, Handle newTexturePointer) {
  // Calls a copy, so the callback may itself run Init or Deinit without destroying the function
  // being executed.
  if (const auto callback = AppState<Callbacks>().callbackTextureLoad)
    callback(textureID, newTexturePointer);
}

void ZrTextureLoader::OnTextureFail(Handle textureID, Handle newTexturePointer) {
  if (const auto callback = AppState<Callbacks>().callbackTextureFail)
    callback(textureID, newTexturePointer);
}

}  // namespace holdout
