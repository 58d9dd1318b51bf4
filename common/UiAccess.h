#pragma once

namespace common {

// The one way into a form's own widgets (its `ui`, which it keeps private) from outside the
// form: the tests' window fixture, which reads and works the controls as a user would. Each
// form names it a friend; the tests define it.
struct UiAccess;

} // namespace common
