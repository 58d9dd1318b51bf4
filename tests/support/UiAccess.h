#pragma once

#include "common/UiAccess.h"

namespace common {

// The tests reach a form's widgets through this friend of every form.
struct UiAccess {
    template <class Form>
    static auto& of(Form& form)
    {
        return form.ui;
    }
};

} // namespace common
