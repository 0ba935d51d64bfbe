#pragma once
// The store's templates: the pop-up and the shop tab, their item templates and the themes' gift and pass items,
// the store-multiplier pop-up.
namespace store {

void RegisterStoreTemplates();

}  // namespace store
