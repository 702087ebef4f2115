#include "platform/Accessibility.h"

#include "platform/CompletingComboBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace kelvane {
namespace {

AnnounceHook& Hook()
{
    static AnnounceHook hook;
    return hook;
}

// Qt's own combo-box interface names an editable box by its text on Linux
// and leaves the caption to label relations, which our captions (one label
// for an hour box and a minute box) cannot express. This one gives the box
// its accessible name, its text as the value, and the drop-down as an action;
// the line edit stays a child for editing.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(CompletingComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CompletingComboBox* box() const { return static_cast<CompletingComboBox*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("kelvane::CompletingComboBox") && object &&
        object->isWidgetType())
        return new ComboBoxAccessible(static_cast<CompletingComboBox*>(object));
    return nullptr;
}

} // namespace

void InstallComboBoxAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void Announce(QObject* source)
{
    if (const AnnounceHook hook = Hook()) {
        hook(source);
        return;
    }
    QAccessibleEvent event(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void SetAnnounceHook(AnnounceHook hook)
{
    Hook() = std::move(hook);
}

} // namespace kelvane
