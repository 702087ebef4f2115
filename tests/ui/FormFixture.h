#pragma once

// A fresh main window for each test: shown, active, and every message box
// recorded instead of shown. Controls are found by their names.

#include "platform/MessageBox.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QtTest>

#include <memory>

class FormFixture {
protected:
    std::unique_ptr<kelvane::TForm1> form;
    QStringList shown; // texts of the message boxes, in order

    virtual ~FormFixture() = default;
    // Called as each box is recorded, for what a test wants to note then.
    virtual void messageShown(const QString& /*text*/) {}

    bool openForm()
    {
        shown.clear();
        form = std::make_unique<kelvane::TForm1>();
        kelvane::SetMessageHook([this](const QString&, const QString& text) {
            shown << text;
            messageShown(text);
        });
        form->show();
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowExposed(form.get());
    }

    void closeForm()
    {
        kelvane::SetMessageHook({});
        form.reset();
    }

    template <class T = QWidget> T* w(const char* name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QString text(const char* label) const { return w<QLabel>(label)->text(); }
    bool visible(const char* name) const { return w(name)->isVisible(); }
};
