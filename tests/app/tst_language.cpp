// The window in another language than English. This test runs under LANG=de_DE.UTF-8 with LANGUAGE,
// LC_ALL and LC_MESSAGES unset (tests/CMakeLists.txt), as on a German desktop.
#include "app/fonts.h"
#include "app/form1.h"
#include "app/messages_window.h"
#include "net/network.h"
#include "tests/app/testhooks.h"
#include "texts/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

    TestHooks m_hooks;
    Net::Network m_network;
    std::unique_ptr<Form1> m_form;

    Form1 &makeForm()
    {
        m_form = std::make_unique<Form1>(Form1Options{.network = &m_network,
                                                      .service = u"http://127.0.0.1:9"_s,
                                                      .programFolder = QDir::tempPath(),
                                                      .hooks = m_hooks.hooks()});
        m_form->show();
        return *m_form;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(translation::language() == u"de",
                 "this test needs LANG=de_DE.UTF-8 and no LANGUAGE or LC_ALL");
        translation::installQtTexts(QCoreApplication::applicationDirPath());
        loadTahoma();
    }

    void cleanup()
    {
        m_form.reset();
        m_hooks.messages.clear();
    }

    // What the window shows and says at rest, and what screen readers read of it.
    void restingWindowIsGerman()
    {
        Form1 &form = makeForm();
        QCOMPARE(form.Label1->Caption(), u"URL wird analysiert..."_s);
        QCOMPARE(form.imgDown2->toolTip(), u"Das Video jetzt herunterladen!"_s);
        QCOMPARE(form.imgDownload->toolTip(), u"Das Video von der URL herunterladen"_s);
        QCOMPARE(form.imgExit->toolTip(), u"Beenden"_s);
        QCOMPARE(form.imgExit->accessibleName(), u"Schließen"_s);
        QCOMPARE(form.imgMini->accessibleName(), u"Minimieren"_s);
        QCOMPARE(form.imgDownload->accessibleName(), u"Herunterladen"_s);
        QCOMPARE(form.txtURL->accessibleName(), u"Videoadresse"_s);
        // The program's name is no word to translate.
        QCOMPARE(form.windowTitle(), u"Vantrel"_s);
    }

    // The notices and the close question, and the buttons Qt puts under them.
    void messagesAreGerman()
    {
        Form1 &form = makeForm();
        form.txtURL->setText(QString());
        QTest::mouseClick(form.imgDownload, Qt::LeftButton);
        form.Downloading = Form1::True;
        m_hooks.answer = MessageBoxAnswer::Cancel;
        QTest::mouseClick(form.imgExit, Qt::LeftButton);
        QCOMPARE(m_hooks.messages.size(), 2);
        QCOMPARE(m_hooks.messages[0].prompt, u"Bitte die URL eines YouTube-Videos eingeben"_s);
        QCOMPARE(m_hooks.messages[0].title, u"Warnung"_s);
        QCOMPARE(m_hooks.messages[1].prompt, u"Das Programm lädt gerade Videos herunter. Jetzt beenden?"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        form.Downloading = Form1::False;
    }

    // The status label grows with its text from a fixed left edge: in every language its longest
    // text still ends inside the 464 pixels of the window.
    void labelFitsWindow_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "es", "fr", "pt_BR", "ru", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void labelFitsWindow()
    {
        QFETCH(QString, language);
        QVERIFY2(QFontDatabase::families().contains(u"Tahoma"_s), "no Tahoma: install fonts-wine");
        QTranslator catalogue;
        QVERIFY(catalogue.load(u"window_"_s + language, u":/i18n"_s)); // the window's own catalogue
        Form1 &form = makeForm();
        int longest = 0;
        for (const char *source : {"Analysing URL...", "Downloading..."}) {
            const QString text = catalogue.translate("Window", source);
            QVERIFY2(!text.isEmpty(), source);
            form.Label1->setCaption(text);
            QCOMPARE(form.Label1->width(), form.Label1->sizeHint().width());
            longest = std::max(longest, form.Label1->geometry().right());
        }
        QCOMPARE(form.width(), 464);
        QVERIFY2(longest < form.width(), qPrintable(u"the label ends at %1"_s.arg(longest)));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
