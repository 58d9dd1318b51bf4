#pragma once

#include <QString>

#include <map>
#include <optional>

namespace platform {
class Edit;
}

namespace testing_support {

// The texts that an Enter left in value fields, each until something writes its field: the
// typed text, or one written in its place, with the value it stands for where that is known.
class TypedTexts {
public:
    struct Text {
        QString text;
        std::optional<float> value;
    };

    void remember(const platform::Edit& field, const QString& text, std::optional<float> value = std::nullopt);
    // Forgets each text whose field shows another now.
    void forgetRewritten();
    // The text the field still holds, or none.
    const Text* find(const platform::Edit& field) const;

private:
    std::map<const platform::Edit*, Text> texts_;
};

} // namespace testing_support
