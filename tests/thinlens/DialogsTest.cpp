/*
 * Checks the four dialogs reached through the main window: their size, position, captions, fonts
 * and preselected choices. The geometry and caption tests reopen the window on several named
 * screens and look at the dialogs without showing them, so visibility is asked relative to the
 * dialog. Only the info box is run modally, with a prepared answer that presses its button. Its
 * texts and icon are read after it has closed.
 */
#include "ThinLensWindow.h"

#include "support/ModalAnswer.h"
#include "support/TestScreens.h"

#include "platform/SpinButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

using thinlens::TForm1;

// The dialog is fetched by a function because the table is built before open() and serves both
// screens. design is the size in pixels at ratio 1.0.
struct FormCase {
    const char* caption;
    std::function<QDialog&(TForm1&)> dialog;
    QSize design;
};

// Each dialog at its design size, scaled with the screen, centred on it, with its caption,
// the program's icon and its OK button.
TEST_F(ThinLensWindow, DialogsStandCentredAtTheirScaledDesignSize)
{
    const FormCase cases[] = {
        {"Licht", [](TForm1& f) -> QDialog& { return *f.DLicht; }, {292, 203}},
        {"Abbildung", [](TForm1& f) -> QDialog& { return *f.DAbbildung; }, {292, 203}},
        {"Optionen", [](TForm1& f) -> QDialog& { return *f.DOptionen; }, {262, 168}},
        {"Info", [](TForm1& f) -> QDialog& { return *f.Info; }, {298, 213}},
    };
    for (const auto& [screen, ratio] : {std::pair{"design", 1.0}, std::pair{"xga", 1.28}}) {
        open(screen);
        const QRect area = form().screen()->geometry();
        for (const FormCase& c : cases) {
            QDialog& d = c.dialog(form());
            const std::string what = std::string(c.caption) + " on " + screen;
            EXPECT_FALSE(d.isVisible()) << what;
            EXPECT_EQ(d.windowTitle(), c.caption) << what;
            // At ratio 1.28 the 292 × 203 dialogs become 373,76 × 259,84, rounded to 374 × 260.
            EXPECT_EQ(d.size(), QSize(qRound(c.design.width() * ratio), qRound(c.design.height() * ratio))) << what;
            // Centres are whole pixels, so an odd or even size may shift them; a total of 2 over
            // both axes is allowed.
            EXPECT_LE((d.geometry().center() - area.center()).manhattanLength(), 2) << what;
            EXPECT_FALSE(d.windowIcon().isNull()) << what;
            // The info box names its button differently from the other dialogs. The caption is
            // wrapped in std::string so that the text is compared and not the pointer.
            const auto* ok = d.findChild<QPushButton*>(c.caption == std::string("Info") ? "OKButton" : "OKBtn");
            ASSERT_NE(ok, nullptr) << what;
            EXPECT_EQ(ok->text(), "OK") << what;
            EXPECT_TRUE(ok->isDefault()) << what;
            // A cancel button is optional here; its caption is checked where one exists.
            if (auto* cancel = d.findChild<QPushButton*>("CancelBtn")) {
                EXPECT_EQ(cancel->text(), "Abbruch") << what;
            }
        }
    }
}

// Every caption of the dialogs fits its control, on the design screen and on a large one.
TEST_F(ThinLensWindow, DialogCaptionsFitTheirControls)
{
    for (const char* screen : {"design", "uhd"}) {
        open(screen);
        // The list's type is spelled out because the four pointers have different classes, from
        // which no common element type could be deduced.
        for (QDialog* d : std::initializer_list<QDialog*>{form().DLicht.get(), form().DAbbildung.get(),
                                                          form().DOptionen.get(), form().Info.get()}) {
            // A label has to hold just its text, so the text's advance is compared with the width.
            for (const QLabel* label : d->findChildren<QLabel*>())
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << screen << " " << label->objectName().toStdString();
            // A button also needs room for its frame or its check mark, which sizeHint() includes
            // and the bare text width would miss.
            for (const QAbstractButton* button : d->findChildren<QAbstractButton*>())
                EXPECT_LE(button->sizeHint().width(), button->width()) << screen << " " << button->objectName().toStdString();
        }
    }
}

TEST_F(ThinLensWindow, DialogsShowTheirChoicesInTheirFonts)
{
    open();
    const thinlens::TDLicht& licht = *form().DLicht;
    EXPECT_EQ(uiOf(licht).Lein->text(), " einfarbig");
    EXPECT_EQ(uiOf(licht).Ldrei->text(), " dreifarbig ");
    EXPECT_EQ(uiOf(licht).Lein->font().pixelSize(), 19);
    EXPECT_EQ(uiOf(licht).Lein->font().family(), "Arial");
    EXPECT_TRUE(uiOf(licht).Lein->font().bold());
    EXPECT_TRUE(uiOf(licht).Lein->isChecked());
    // The dialog is not on screen, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the panel would appear once the dialog is shown.
    EXPECT_FALSE(uiOf(licht).PanelFarbe->isVisibleTo(&licht));

    const thinlens::TDAbbildung& abbildung = *form().DAbbildung;
    EXPECT_EQ(uiOf(abbildung).APfeil->text(), "  Pfeil ");
    EXPECT_EQ(uiOf(abbildung).AFahne->text(), "  Fahne");
    EXPECT_TRUE(uiOf(abbildung).APfeil->isChecked());
    EXPECT_FALSE(uiOf(abbildung).ADreieck->isVisibleTo(&abbildung));
    EXPECT_TRUE(uiOf(abbildung).AFahne->isVisibleTo(&abbildung));
    EXPECT_EQ(uiOf(abbildung).APfeil->font().pixelSize(), 19);

    const thinlens::TDOptionen& optionen = *form().DOptionen;
    EXPECT_EQ(uiOf(optionen).Label8->text(), "Strahldicke");
    EXPECT_EQ(uiOf(optionen).LabelStrDicke->text(), "2");
    EXPECT_EQ(uiOf(optionen).LabelStrDicke->font().pixelSize(), 20);
    EXPECT_EQ(uiOf(optionen).SpinStrDicke->size(), QSize(32, 32));
}

TEST_F(ThinLensWindow, InfoBoxNamesTheProgramWithItsIcon)
{
    open();
    // The answer has to be in place before the menu item is triggered, since the modal dialog
    // would otherwise wait for a user. It clicks the real button and passes on the result that
    // click produced.
    testing_support::ModalAnswer answer([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("OKButton")->click();
        return dialog.result();
    });
    ui().Info1->trigger();
    EXPECT_EQ(answer.count(), 1);
    const Ui::TInfo& info = uiOf(*form().Info);
    EXPECT_EQ(info.ProductName->text(), "Lumarin (Zodid Iruvez)");
    EXPECT_EQ(info.Version->text(), "Dezember 1996");
    for (const QLabel* credit : {info.Label1, info.Label2, info.Label3})
        EXPECT_FALSE(credit->text().trimmed().isEmpty()) << credit->objectName().toStdString();
    EXPECT_EQ(info.ProductName->font().pixelSize(), 16);
    EXPECT_EQ(info.Version->font().pixelSize(), 12);
    EXPECT_EQ(info.ProgramIcon->size(), QSize(43, 43));
    // The icon is the grey lens: grey in its middle, transparent at its corners.
    const QImage icon = info.ProgramIcon->pixmap().toImage();
    // The size is asserted first because the pixels read below, up to (16, 16), must lie inside
    // the image.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    const QColor middle = icon.pixelColor(16, 16);
    EXPECT_EQ(middle.alpha(), 255);
    // Nearly equal red and blue stand for grey: 120 and 130 pass, 120 and 140 do not.
    EXPECT_LE(std::abs(middle.red() - middle.blue()), 16);
    // The box is closed by now, so isHidden() is asked, which ignores the state of the parent.
    EXPECT_FALSE(info.ProductName->isHidden());
}

} // namespace
