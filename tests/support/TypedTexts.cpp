/*
 * Keeps the last remembered text of each field, keyed by the field's address.
 */
#include "TypedTexts.h"

#include "platform/Edit.h"

namespace testing_support {

void TypedTexts::remember(const platform::Edit& field, const QString& text, std::optional<float> value)
{
    texts_[&field] = {text, value};
}

void TypedTexts::forgetRewritten()
{
    // Reads every remembered field, so each must still exist here.
    std::erase_if(texts_, [](const auto& typed) { return typed.first->text() != typed.second.text; });
}

const TypedTexts::Text* TypedTexts::find(const platform::Edit& field) const
{
    // The returned pointer leads into the map and ends with its entry.
    const auto typed = texts_.find(&field);
    return typed == texts_.end() ? nullptr : &typed->second;
}

} // namespace testing_support
