#pragma once

#include <memory>
#include <vector>

#include "bots/scheme/ai_data_provider.h"

namespace holdout {

/// The slots that each agent of a scheme carries. A slot's id is its place in both lists.
class AIBlackboard {
 public:
  static void Describe(Fields<AIBlackboard>& fields);

  /// Numbers the providers, and throws unless each has an initial value of its kind.
  void OnLoaded();

  /// Puts every input out of date.
  void Tick();
  const std::vector<std::shared_ptr<IAIData>>& GetDataTemplate() const { return dataTemplate; }

  // For a scheme that is built in code.

  /// The caller sees to the initial value.
  template <class Provider>
  std::shared_ptr<Provider> AddDataProvider() {
    auto provider = std::make_shared<Provider>();
    provider->SetID(static_cast<int>(dataProviders.size()));
    dataProviders.push_back(provider);
    return provider;
  }

  /// The provider of the slot that starts as a default `T`, which is added if there is none.
  template <class T, template <class> class Provider>
  std::shared_ptr<Provider<T>> GetRequiredDataProvider() {
    for (std::size_t id = 0; id < dataTemplate.size(); ++id) {
      const auto* initial = dynamic_cast<const T*>(dataTemplate[id].get());
      if (initial && *initial == T()) return GetDataProvider<Provider<T>>(static_cast<int>(id));
    }
    dataTemplate.push_back(std::make_shared<T>());
    return AddDataProvider<Provider<T>>();
  }

  /// Null when it is of another kind.
  template <class Provider>
  std::shared_ptr<Provider> GetDataProvider(int id) const {
    return std::dynamic_pointer_cast<Provider>(dataProviders.at(id));
  }

 private:
  std::vector<std::shared_ptr<IAIData>> dataTemplate;
  std::vector<std::shared_ptr<AIDataProviderBase>> dataProviders;
};

}  // namespace holdout
