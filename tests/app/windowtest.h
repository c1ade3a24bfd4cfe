// What every test of the window holds: the test hooks, the process's one network engine, and the
// window, which each test (or its init) shows and cleanup drops.
#pragma once

#include "app/form1.h"
#include "net/network.h"
#include "tests/app/testhooks.h"

#include <QObject>

#include <memory>
#include <utility>

class WindowTest : public QObject
{
protected:
    TestHooks m_hooks;
    Net::Network m_network;
    std::unique_ptr<Form1> m_form;

    Form1 &form() { return *m_form; }

    // Makes the window from `options`, on the engine above whatever they say, and shows it.
    void showForm(Form1Options options)
    {
        options.network = &m_network;
        m_form = std::make_unique<Form1>(std::move(options));
        m_form->show();
    }
};
