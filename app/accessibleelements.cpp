#include "accessibleelements.h"

#include "form1.h"
#include "imageelement.h"
#include "labelelement.h"

#include <QAccessibleWidget>

#include <mutex>

namespace {

// A hot spot without a picture of its own is still the button painted beneath it.
class AccessibleImageButton final : public QAccessibleWidget
{
public:
    explicit AccessibleImageButton(ImageElement *element) : QAccessibleWidget(element, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        auto *element = static_cast<ImageElement *>(widget());
        if (actionName == pressAction() && element->isEnabled() && !element->isHidden())
            Q_EMIT element->Click();
    }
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
    if (className == QLatin1StringView(ImageElement::staticMetaObject.className())) {
        auto *element = static_cast<ImageElement *>(object);
        return element->isButton() ? new AccessibleImageButton(element) : nullptr;
    }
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
