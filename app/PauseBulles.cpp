#include "app/PauseBulles.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace lexivane {

namespace {

// Qt asks the style how long to wait before a tool tip; the rest of the look
// stays that of the style in use.
class StylePauseBulles final : public QProxyStyle {
    Q_OBJECT

public:
    explicit StylePauseBulles(QStyle* base) : QProxyStyle(base) {}

    int Pause = 700;

    int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override
    {
        if (indice == SH_ToolTip_WakeUpDelay)
            return Pause;
        return QProxyStyle::styleHint(indice, option, widget, retour);
    }
};

} // namespace

void DefinirPauseBulles(int millisecondes)
{
    static QPointer<StylePauseBulles> style;
    if (style.isNull() || QApplication::style() != style.data()) {
        style = new StylePauseBulles(QApplication::style());
        QApplication::setStyle(style.data());
    }
    style->Pause = millisecondes;
}

} // namespace lexivane

#include "PauseBulles.moc"
