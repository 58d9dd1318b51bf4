/*
 * Sets label texts and fonts, where the text conversion depends on the font the label has at that
 * moment, so a font change has to come before setCaption().
 */
#include "platform/Label.h"

#include "platform/Fonts.h"
#include "platform/Scaler.h"
#include "platform/SymbolFont.h"

#include <algorithm>
#include <cmath>

namespace platform {

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(isSymbolFont(label->font().family()) ? symbolToUnicode(caption) : caption);
}

void setLabelFont(QLabel* label, const QString& name, int points)
{
    QFont font = label->font();
    font.setFamily(name);
    // The lower bound of 1.0 keeps a form scaled down from shrinking the font: a scale of 0.8
    // counts as 1, while 1.25 enlarges it.
    font.setPixelSize(int(std::lround(pointsToPixels(points) * std::max(1.0, fontScale(label)))));
    label->setFont(font);
}

void showSymbolCaptions(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        if (isSymbolFont(label->font().family()))
            setCaption(label, label->text());
}

} // namespace platform
