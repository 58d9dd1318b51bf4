#include "platform/Label.h"

#include "platform/Fonts.h"
#include "platform/SymbolFont.h"

namespace platform {

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(isSymbolFont(label->font().family()) ? symbolToUnicode(caption) : caption);
}

void setLabelFont(QLabel* label, const QString& name, int points)
{
    QFont font = label->font();
    font.setFamily(name);
    font.setPixelSize(pointsToPixels(points));
    label->setFont(font);
}

void showSymbolCaptions(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        if (isSymbolFont(label->font().family()))
            setCaption(label, label->text());
}

} // namespace platform
