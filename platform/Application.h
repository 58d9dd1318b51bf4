#pragma once

#include <QString>

namespace platform {

// The application object's settings: its title (the caption of its error box) and the name
// of its help file.
class Application {
public:
    static void setTitle(const QString& title);
    static QString title();
    static void setHelpFile(const QString& name);
    static QString helpFile();
};

} // namespace platform
