/*
 * Checks a help topic against the resource file and then shows it in a single browser window. Both
 * ways of asking for a topic end in show(), which parses the file into a scratch document first,
 * so that a failure is reported before the window is made, raised or moved. The window is shared
 * through openWindow(), which the queries about the current topic read as well. They find the
 * topic again from the fragment of the browser's URL, so they also follow the user's own
 * navigation.
 */
#include "platform/Help.h"

#include "platform/Application.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace platform::Help {

namespace {

QString caption()
{
    const QString title = Application::title();
    return title.isEmpty() ? QStringLiteral("Hilfe") : title + QStringLiteral(" - Hilfe");
}

QString resourcePath(const QString& file) { return QStringLiteral(":/help/") + file; }

QUrl topicUrl(const QString& file, const QString& anchor)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(QStringLiteral("/help/") + file);
    url.setFragment(anchor);
    return url;
}

// Anchors are a property of the character format, so the names are gathered fragment by fragment;
// a block without text fragments gives an empty list.
QStringList anchorsOf(const QTextBlock& block)
{
    QStringList names;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        names += it.fragment().charFormat().anchorNames();
    return names;
}

// The first block in document order wins if an anchor occurs twice, and an invalid block means not
// found. The block refers into the document and must not be used after it is gone.
QTextBlock blockWithAnchor(const QTextDocument& document, const QString& anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (anchorsOf(block).contains(anchor))
            return block;
    return {};
}

// The window: the browser over the help file and the three buttons below it.
class HelpWindow : public QWidget {
public:
    HelpWindow();
    // The resource type is given so that the file counts as HTML whatever its extension.
    void jumpTo(const QUrl& url) { browser_->setSource(url, QTextDocument::HtmlResource); }
    const QTextBrowser& browser() const { return *browser_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addButton(QHBoxLayout* row, const QString& text);
    void placeOn(const QScreen* screen);

    QTextBrowser* browser_;
};

// The one window of the application. QPointer forgets the window when it is deleted, and its
// own destruction at program end touches no widget, whether or not one was left over.
QPointer<HelpWindow>& openWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption());
    auto* buttons = new QHBoxLayout;
    connect(addButton(buttons, QStringLiteral("&Inhalt")), &QPushButton::clicked, this,
            [] { showTopic(QStringLiteral("Inhalt")); });
    QPushButton* back = addButton(buttons, QStringLiteral("&Zurück"));
    // backwardAvailable reports later changes, so the button has to start out disabled to match
    // the empty history.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(addButton(buttons, QStringLiteral("&Schließen")), &QPushButton::clicked, this, &QWidget::close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    // Qt does not delete top-level widgets when the event loop ends; this one goes with it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    // No window of the application may be active, for instance while another program has the
    // focus; the primary screen serves then.
    const QWidget* asking = QApplication::activeWindow();
    placeOn(asking ? asking->screen() : QGuiApplication::primaryScreen());
}

QPushButton* HelpWindow::addButton(QHBoxLayout* row, const QString& text)
{
    auto* button = new QPushButton(text, this);
    row->addWidget(button);
    return button;
}

// Half the screen's width and two thirds of its height, in its middle.
void HelpWindow::placeOn(const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    const QSize size(area.width() / 2, area.height() * 2 / 3);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

// Closing deletes the window later, from the event loop, and until then the QPointer would still
// lead to it. Clearing it here makes a topic asked for in between open a new window instead of
// reusing the closing one. The comparison leaves the pointer alone if it already refers to another
// window.
void HelpWindow::closeEvent(QCloseEvent* event)
{
    if (openWindow() == this)
        openWindow() = nullptr;
    QWidget::closeEvent(event);
}

HelpWindow& raisedWindow()
{
    QPointer<HelpWindow>& window = openWindow();
    if (!window)
        window = new HelpWindow;
    // Takes away the minimized bit alone, so that a maximized window stays maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void complain(const QString& text) { MessageBox(text, caption(), MessageIcon::Warning); }

// Shows the topic that starts at the anchor; `what` names it for the message when the file
// lacks it ("Das Hilfethema „Inhalt“").
bool show(const QString& anchor, const QString& what)
{
    const QString file = Application::helpFile();
    QFile source(resourcePath(file));
    if (!source.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("Die Hilfedatei „%1“ wurde nicht gefunden.").arg(file));
        return false;
    }
    // Parsed by the same HTML reader as the browser's document, so an anchor found here is found
    // there by the same search.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(source.readAll()));
    if (!blockWithAnchor(document, anchor).isValid()) {
        complain(QStringLiteral("%1 gibt es in der Hilfedatei „%2“ nicht.").arg(what, file));
        return false;
    }
    raisedWindow().jumpTo(topicUrl(file, anchor));
    return true;
}

QTextBlock shownTopicBlock()
{
    const HelpWindow* shown = openWindow();
    if (!shown)
        return {};
    return blockWithAnchor(*shown->browser().document(), shown->browser().source().fragment());
}

} // namespace

bool showTopic(const QString& id)
{
    return show(id, QStringLiteral("Das Hilfethema „%1“").arg(id));
}

bool showContext(int context)
{
    return show(QStringLiteral("kontext-%1").arg(context),
                QStringLiteral("Ein Hilfethema zur Kontextnummer %1").arg(context));
}

// Deletes at once, without waiting for the event loop. The QPointer clears itself, and deleting a
// null pointer does nothing.
void quit() { delete openWindow().data(); }

QWidget* window() { return openWindow(); }

QString currentTopic()
{
    // A valid block was found by one of its anchors, so its list is not empty and first() may be
    // called. With two anchors on the heading the first is returned, even if the jump used the
    // second.
    const QTextBlock heading = shownTopicBlock();
    return heading.isValid() ? anchorsOf(heading).first() : QString();
}

QString currentTopicText()
{
    QTextBlock block = shownTopicBlock();
    if (!block.isValid())
        return {};
    QStringList lines{block.text().trimmed()};
    // Any block with an anchor ends the topic, even one meant as a mark inside the text. A heading
    // followed by two plain paragraphs gives three lines.
    for (block = block.next(); block.isValid() && anchorsOf(block).isEmpty(); block = block.next())
        lines += block.text().trimmed();
    return lines.join(QLatin1Char('\n'));
}

} // namespace platform::Help
