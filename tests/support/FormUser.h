#pragma once

#include "support/RandomUser.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace testing_support {

// A random user of a program's main window `Form`, with its value fields, each a `Field` (the
// controls, with what the program's checks need to know of the field).
template <class Form, class Field>
class FormUser : public RandomUser {
public:
    const std::vector<Field>& fields() const { return fields_; }

protected:
    FormUser(Form& form, std::uint32_t seed, std::vector<Field> fields)
        : RandomUser(form, seed), form_(form), fields_(std::move(fields))
    {
        setFields(fields_);
    }

    Form& form() const { return form_; }

private:
    Form& form_;
    std::vector<Field> fields_;
};

} // namespace testing_support
