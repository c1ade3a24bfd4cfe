#include "texts/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace translation {

namespace {

// The catalogues are built into the programs (translations/vantrel_*.ts).
const QTranslator &catalogue()
{
    static QTranslator translator;
    // None for English, and none for a language without a catalogue: the sources stand.
    [[maybe_unused]] static const bool loaded =
        translator.load(QLocale::system(), u"vantrel"_s, u"_"_s, u":/i18n"_s);
    return translator;
}

// A count in the range of int with the plural form of `n`: the plural rules of every language look
// at the last digits and at whether the count is small, and a billion and more is not.
int pluralCount(qint64 n)
{
    constexpr qint64 billion = 1000000000;
    return n < billion ? int(n) : int(billion + n % billion);
}

} // namespace

QString translate(const char *context, const char *source, const char *disambiguation, qint64 n)
{
    QString text = catalogue().translate(context, source, disambiguation, n < 0 ? -1 : pluralCount(n));
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(u"%n"_s, QString::number(n));
    return text;
}

QString language()
{
    const QString file = catalogue().filePath();
    return file.isEmpty() ? QString() : QFileInfo(file).completeBaseName().section(u'_', 1, -1);
}

void installQtTexts(const QString &programFolder)
{
    static QTranslator qtTexts;
    const QString name = language();
    if (name.isEmpty() || !qtTexts.isEmpty())
        return;
    for (const QString &folder :
         {programFolder + u"/translations"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (qtTexts.load(u"qtbase_"_s + name, folder)) {
            QCoreApplication::installTranslator(&qtTexts);
            return;
        }
    }
}

} // namespace translation
