/*
 * Declares the one call that enters the bot types in a registry.
 */
#pragma once

namespace holdout {

class TypeRegistry;

void RegisterBotsTypes(TypeRegistry& types);

}  // namespace holdout
