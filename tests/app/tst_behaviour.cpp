// Dragging, the hover look, minimising, the self-emptying address box and the close handling,
// including a close whose steps fail.
#include "app/form1.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "tests/app/windowtest.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <stdexcept>

using namespace Qt::StringLiterals;

// Set in the second run of unsetTestHookIsReported, which stops at the unset hook.
constexpr char unsetHookRun[] = "VANTREL_TEST_UNSET_HOOK_RUN";

// Each slot gets a fresh window from init(), wired to the hooks of m_hooks, whose canned replies
// and records the slots set and read back. The window is reached through form() and m_form.
class TestBehaviour : public WindowTest
{
    Q_OBJECT

    static void sendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons buttons)
    {
        // The event is sent straight to the widget, and sendEvent delivers it at once. Button and
        // button-state can be combined freely, as in a right press during a left drag, and
        // fractional positions reach the handler unchanged.
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // A close request as the windowing system makes it.
    void systemClose() { m_form->windowHandle()->close(); }

    void makeForm(Hooks hooks)
    {
        // Nothing is expected to answer at this service address, so no test here depends on a
        // download going anywhere.
        showForm({.service = u"http://127.0.0.1:9"_s,
                  .programFolder = QDir::tempPath(),
                  .hooks = std::move(hooks)});
        // A fixed start position gives the drag tests known room. The exposure wait makes sure the
        // window is on screen before events go to its windowHandle.
        m_form->move(200, 150);
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

private Q_SLOTS:
    void init()
    {
        // The lambdas from hooks() capture the address of m_hooks, and this assignment keeps that
        // address. A new window's replies and records therefore land in the member the slots read,
        // with the previous test's messages and counts cleared.
        m_hooks = TestHooks();
        makeForm(m_hooks.hooks());
    }

    // Destroying the window after each slot keeps a drag or download state from leaking into the
    // next one.
    void cleanup() { m_form.reset(); }

    void onlyTheLeftButtonDrags_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("drags");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
        QTest::newRow("middle") << Qt::MiddleButton << false;
    }

    void onlyTheLeftButtonDrags()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, drags);
        const QPoint start = form().pos();
        QTest::mousePress(&form(), button, {}, QPoint(100, 80));
        // The state is checked right after the press: only the left button sets Dragging to True.
        QCOMPARE(form().Dragging, drags ? Form1::True : Form1::False);
        QTest::mouseMove(&form(), QPoint(130, 60));
        // A drag moves the window by the pointer's travel, (130,60) minus (100,80), which gives
        // (30,-20). Other buttons leave it at its start.
        QTRY_COMPARE(form().pos(), drags ? start + QPoint(30, -20) : start);
        QTest::mouseRelease(&form(), button, {}, QPoint(130, 60));
        QCOMPARE(form().Dragging, Form1::False);
    }

    // Other buttons neither start nor end a drag; moves over a control or outside still move the window.
    void dragGoesOnUntilLeftRelease()
    {
        const QPoint start = form().pos();
        sendMouse(&form(), QEvent::MouseButtonPress, {20, 300}, Qt::LeftButton, Qt::LeftButton);
        // The left press starts the drag. A right press and release, and a stray middle release,
        // all while left stays held, must leave it running.
        sendMouse(&form(), QEvent::MouseButtonPress, {20, 300}, Qt::RightButton,
                  Qt::LeftButton | Qt::RightButton);
        sendMouse(&form(), QEvent::MouseButtonRelease, {20, 300}, Qt::RightButton, Qt::LeftButton);
        sendMouse(&form(), QEvent::MouseButtonRelease, {20, 300}, Qt::MiddleButton, Qt::LeftButton);
        QCOMPARE(form().Dragging, Form1::True);

        const QPoint overAddressBox = form().txtURL->geometry().center();
        sendMouse(&form(), QEvent::MouseMove, overAddressBox, Qt::NoButton, Qt::LeftButton);
        // The grab point (20,300) stays under the pointer, so the window moves by the pointer's
        // offset from it, even when the pointer is over the address box.
        QTRY_COMPARE(form().pos(), start + overAddressBox - QPoint(20, 300));
        const QPoint moved = form().pos();
        // A point left of the window still moves it: (-50,400) minus the grab point (20,300) gives
        // (-70,100).
        sendMouse(&form(), QEvent::MouseMove, {-50, 400}, Qt::NoButton, Qt::LeftButton);
        QTRY_COMPARE(form().pos(), moved + QPoint(-70, 100));

        sendMouse(&form(), QEvent::MouseButtonRelease, {-50, 400}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(form().Dragging, Form1::False);
        const QPoint released = form().pos();
        // After the left release, moves no longer change the position.
        sendMouse(&form(), QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(form().pos(), released);
    }

    // The grab point is kept in whole twips, a half going to the even neighbour.
    void grabPointRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("xPixels");
        QTest::addColumn<qint32>("dragX");
        // Each x is given in pixels as a twip value over 15, so the form's conversion back to
        // twips lands on a tie or near one: the .5 rows test ties, the .4 and .6 rows ordinary
        // rounding.
        QTest::newRow("1012.5 -> 1012") << 1012.5 / 15 << 1012;
        QTest::newRow("1013.5 -> 1014") << 1013.5 / 15 << 1014;
        QTest::newRow("1012.4 -> 1012") << 1012.4 / 15 << 1012;
        QTest::newRow("1012.6 -> 1013") << 1012.6 / 15 << 1013;
    }

    void grabPointRoundsHalfToEven()
    {
        QFETCH(double, xPixels);
        QFETCH(qint32, dragX);
        // The y of 20.5 twips is a tie as well, and the even neighbour 20 is expected.
        sendMouse(&form(), QEvent::MouseButtonPress, {xPixels, 20.5 / 15}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(form().DragX, dragX);
        QCOMPARE(form().DragY, 20);
    }

    // Controls take a press themselves: no drag starts on them.
    void pressOnAControlStartsNoDrag_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("hot spot") << u"imgDownload"_s;
        QTest::newRow("address box") << u"txtURL"_s;
        QTest::newRow("label") << u"Label1"_s;
        QTest::newRow("Download button") << u"imgDown1"_s;
    }

    void pressOnAControlStartsNoDrag()
    {
        QFETCH(QString, element);
        // Label1 starts hidden, and a hidden widget takes no press, so it is shown first for its
        // row to test anything.
        form().Label1->show();
        QWidget *target = element == u"imgDownload" ? static_cast<QWidget *>(form().imgDownload)
                          : element == u"txtURL"    ? static_cast<QWidget *>(form().txtURL)
                          : element == u"Label1"    ? static_cast<QWidget *>(form().Label1)
                                                    : static_cast<QWidget *>(form().imgDown1);
        // Pressing through the window handle lets the press reach whichever widget lies at that
        // point, as a real click does, rather than the form itself.
        QTest::mousePress(form().windowHandle(), Qt::LeftButton, {}, target->geometry().center());
        QCOMPARE(form().Dragging, Form1::False);
        QTest::mouseRelease(form().windowHandle(), Qt::LeftButton, {}, target->geometry().center());
    }

    void disabledControlsLetThePressThrough()
    {
        form().txtURL->setEnabled(false);
        QTest::mousePress(form().windowHandle(), Qt::LeftButton, {}, form().txtURL->geometry().center());
        // A disabled control does not take the press, so it falls through to the form and starts a
        // drag.
        QCOMPARE(form().Dragging, Form1::True);
        QTest::mouseRelease(form().windowHandle(), Qt::LeftButton, {}, form().txtURL->geometry().center());
    }

    void hoverLookAndItsEnd()
    {
        QTest::mouseMove(&form(), form().imgDown1->geometry().center());
        // Entering the small Download picture swaps it for the hover picture imgDown2.
        QTRY_VERIFY(form().imgDown2->isVisible());
        QVERIFY(!form().imgDown1->isVisible());
        // Still over the larger hover picture: the look stays.
        QTest::mouseMove(&form(), form().imgDown2->geometry().topLeft() + QPoint(2, 2));
        QVERIFY(form().imgDown2->isVisible());
        // This point lies outside both pictures, so the normal look returns.
        QTest::mouseMove(&form(), QPoint(20, 300));
        QTRY_VERIFY(form().imgDown1->isVisible());
        QVERIFY(!form().imgDown2->isVisible());
    }

    void noHoverWhileDragging()
    {
        QTest::mousePress(&form(), Qt::LeftButton, {}, QPoint(20, 300));
        QTest::mouseMove(&form(), form().imgDown1->geometry().center());
        // The short wait gives any queued hover change time to show; none may happen while the
        // drag is on.
        QTest::qWait(20);
        QVERIFY(form().imgDown1->isVisible());
        QVERIFY(!form().imgDown2->isVisible());
        QTest::mouseRelease(&form(), Qt::LeftButton, {}, form().imgDown1->geometry().center());
    }

    void noHoverWhileDisabled()
    {
        form().imgDown1->setEnabled(false);
        form().imgDown2->setEnabled(false);
        QTest::mouseMove(&form(), form().imgDown1->geometry().center());
        QTest::qWait(20);
        // With both pictures disabled, hovering changes nothing.
        QVERIFY(form().imgDown1->isVisible());
        QVERIFY(!form().imgDown2->isVisible());
    }

    void minimiseKeepsTheWindow()
    {
        QTest::mouseClick(form().imgMini, Qt::LeftButton);
        // Minimising must neither call the endProgram hook nor hide the window.
        QTRY_VERIFY(form().windowState().testFlag(Qt::WindowMinimized));
        QCOMPARE(m_hooks.endProgramCalls, 0);
        QVERIFY(!form().isHidden());
    }

    void clickIntoTheAddressBoxEmptiesIt()
    {
        form().txtURL->setText(u"http://example.com/watch?v=pasted"_s);
        // Every click empties the box, not only the first one. A disabled box ignores the click
        // and keeps its text.
        QTest::mouseClick(form().txtURL, Qt::LeftButton);
        QVERIFY(form().txtURL->text().isEmpty());
        form().txtURL->setText(u"again"_s);
        QTest::mouseClick(form().txtURL, Qt::LeftButton);
        QVERIFY(form().txtURL->text().isEmpty());

        form().txtURL->setText(u"kept"_s);
        form().txtURL->setEnabled(false);
        QTest::mouseClick(form().txtURL, Qt::LeftButton);
        QCOMPARE(form().txtURL->text(), u"kept"_s);
    }

    // The close matrix: idle ends without a question; while downloading OK ends, Cancel or a
    // closed box keeps everything as it was. All three ways of closing lead here.
    void closeHandling_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<MessageBoxAnswer>("answer");
        QTest::addColumn<bool>("ends");
        for (const QString &way : {u"imgExit"_s, u"imgEnd"_s, u"system"_s}) {
            // The idle rows answer Cancel to show that no question is asked, since a Cancel would
            // otherwise keep the window.
            QTest::addRow("%s idle", qPrintable(way)) << way << false << MessageBoxAnswer::Cancel << true;
            QTest::addRow("%s downloading OK", qPrintable(way))
                << way << true << MessageBoxAnswer::Ok << true;
            QTest::addRow("%s downloading Cancel", qPrintable(way))
                << way << true << MessageBoxAnswer::Cancel << false;
        }
    }

    void closeHandling()
    {
        QFETCH(QString, way);
        QFETCH(bool, downloading);
        QFETCH(MessageBoxAnswer, answer);
        QFETCH(bool, ends);
        // Downloading and VideoID are set directly and checked after the close, which must leave
        // both unchanged whether or not the program ends.
        form().Downloading = downloading ? Form1::True : Form1::False;
        form().VideoID = u"abc"_s;
        m_hooks.answer = answer;

        if (way == u"imgExit")
            QTest::mouseClick(form().imgExit, Qt::LeftButton);
        else if (way == u"imgEnd")
            QTest::mouseClick(form().imgEnd, Qt::LeftButton);
        else
            systemClose();

        // Only a close during a download asks, with exactly this prompt, OK/Cancel style and
        // title.
        QCOMPARE(m_hooks.messages.size(), downloading ? 1 : 0);
        if (downloading) {
            QCOMPARE(m_hooks.messages[0].prompt, u"The program is downloading videos, Exit now?"_s);
            QCOMPARE(m_hooks.messages[0].style, MessageBoxStyle::OkCancel);
            QCOMPARE(m_hooks.messages[0].title, u"Warning"_s);
        }
        QCOMPARE(m_hooks.endProgramCalls, ends ? 1 : 0);
        // An ending close hides the window; a kept one leaves it visible.
        QCOMPARE(form().isVisible(), !ends);
        QCOMPARE(form().Downloading, downloading ? Form1::True : Form1::False);
        QCOMPARE(form().VideoID, u"abc"_s);
    }

    // A step of the close that fails is skipped and the close goes on. Only Cancel keeps the
    // window: a question that cannot be asked does not.
    void closeGoesOnPastAFailingStep_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<int>("endCalls");
        // When the question fails, the close goes on as if OK, so the counting end hook runs once.
        // When the end hook is replaced or unset, nothing is counted, yet the window still hides.
        QTest::newRow("question throws") << u"question throws"_s << true << 1;
        QTest::newRow("question unset") << u"question unset"_s << true << 1;
        QTest::newRow("end throws") << u"end throws"_s << false << 0;
        QTest::newRow("end unset") << u"end unset"_s << true << 0;
    }

    void closeGoesOnPastAFailingStep()
    {
        QFETCH(QString, failing);
        QFETCH(bool, downloading);
        QFETCH(int, endCalls);
        // Unset hooks here are meant, not forgotten: they stand for a window made without them.
        Hooks hooks = m_hooks.hooks();
        if (failing == u"question throws")
            hooks.messageBox = [](const QString &, MessageBoxStyle, const QString &) -> MessageBoxAnswer {
                throw std::runtime_error("no message box can be shown");
            };
        else if (failing == u"question unset")
            hooks.messageBox = nullptr;
        else if (failing == u"end throws")
            hooks.endProgram = [] { throw std::runtime_error("the program cannot end"); };
        else
            hooks.endProgram = nullptr;
        // This replaces the window init() made. The hooks not replaced above are still those of
        // m_hooks, so its records keep working.
        makeForm(hooks);
        form().Downloading = downloading ? Form1::True : Form1::False;

        QTest::mouseClick(form().imgExit, Qt::LeftButton);
        // endProgramCalls counts only the m_hooks end hook, so a replaced or unset end hook leaves
        // it at 0.
        QCOMPARE(m_hooks.endProgramCalls, endCalls);
        QVERIFY(!form().isVisible());
    }

    // A test whose window calls a hook the test left unset stops there and names the hook. The
    // stop ends the test program, so it is watched from a second run of this one.
    void unsetTestHookIsReported()
    {
        // In the child run, reportUnsetHooks fills the unset messageBox hook with one that calls
        // qFatal, so the question at the close ends the process. Reaching QFAIL means the close
        // went on without asking.
        if (qEnvironmentVariableIsSet(unsetHookRun)) {
            Hooks hooks = m_hooks.hooks();
            hooks.messageBox = nullptr;
            makeForm(reportUnsetHooks(hooks));
            form().Downloading = Form1::True;
            QTest::mouseClick(form().imgExit, Qt::LeftButton);
            QFAIL("the close went on without its question");
        }
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(unsetHookRun), u"1"_s);
        // qFatal aborts the child, and these keep Qt's test library from writing a core or stack
        // dump for that expected crash.
        environment.insert(u"QTEST_DISABLE_CORE_DUMP"_s, u"1"_s);
        environment.insert(u"QTEST_DISABLE_STACK_DUMP"_s, u"1"_s);
        run.setProcessEnvironment(environment);
        // Merged channels put the qFatal message, written to standard error, into what readAll
        // returns.
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Only this slot runs in the child, and the environment variable sends it down the
        // crashing branch.
        run.start(QCoreApplication::applicationFilePath(), {u"unsetTestHookIsReported"_s});
        QVERIFY2(run.waitForFinished(120'000), "the second run never ended");
        const QString output = QString::fromLocal8Bit(run.readAll());
        // qFatal aborts, which QProcess reports as CrashExit. A normal exit would mean the hook
        // never stopped the run.
        QVERIFY2(run.exitStatus() == QProcess::CrashExit, qPrintable(output));
        QVERIFY2(output.contains(u"The window called the messageBox hook, which this test left unset"_s),
                 qPrintable(output));
    }
};

QTEST_MAIN(TestBehaviour)
#include "tst_behaviour.moc"
