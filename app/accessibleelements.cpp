#include "app/accessibleelements.h"

#include "app/form1.h"
#include "app/imageelement.h"
#include "app/labelelement.h"

#include <QAccessibleWidget>

#include <mutex>

namespace {

// A hot spot without a picture of its own is still the button painted beneath it. Whether the
// element is a button is asked each time: a screen reader may have met it before it was named.
class AccessibleImageElement final : public QAccessibleWidget
{
public:
    explicit AccessibleImageElement(ImageElement *element) : QAccessibleWidget(element) {}

    QAccessible::Role role() const override
    {
        return element()->isButton() ? QAccessible::Button : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        return element()->isButton() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && element()->isButton() && element()->isEnabled() &&
            !element()->isHidden())
            Q_EMIT element()->AccessiblePress();
    }

private:
    ImageElement *element() const { return static_cast<ImageElement *>(widget()); }
};

// Like a live "status" region of a web page, which browsers also give the status-bar role: a
// screen reader can read it at any time and hears its caption change.
class AccessibleStatusText final : public QAccessibleWidget
{
public:
    explicit AccessibleStatusText(LabelElement *label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<LabelElement *>(widget())->Caption();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleElement(const QString &className, QObject *object)
{
    // A plain top-level widget would pass for a filler inside some other window.
    if (className == QLatin1StringView(Form1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Form1 *>(object), QAccessible::Window);
    if (className == QLatin1StringView(ImageElement::staticMetaObject.className()))
        return new AccessibleImageElement(static_cast<ImageElement *>(object));
    if (className == QLatin1StringView(LabelElement::staticMetaObject.className()))
        return new AccessibleStatusText(static_cast<LabelElement *>(object));
    return nullptr;
}

} // namespace

void installAccessibleElements()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleElement); });
}
