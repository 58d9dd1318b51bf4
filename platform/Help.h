#pragma once

#include <QString>

class QWidget;

// The application's help window: the help file named by Application::helpFile(), read from
// the resource ":/help/<name>" (HTML), shown by topic. A topic identifier is an anchor of the
// file (<a name="Inhalt">); context number N is the anchor "kontext-N". One window per
// application, top-level and without owner; a further call raises it and jumps.
namespace platform::Help {

// Shows the topic with this identifier. A missing file or topic gives a message box and
// false, and leaves any open window as it was.
bool showTopic(const QString& id);
// Shows the topic of this context number, the same way.
bool showContext(int context);
// Closes and deletes the help window; nothing happens when none is open.
void quit();

// What is on show: the window (nullptr when none is open), the identifier of the topic shown
// (the first anchor of its heading) and that topic's plain text, from its heading up to the
// next topic.
QWidget* window();
QString currentTopic();
QString currentTopicText();

} // namespace platform::Help
