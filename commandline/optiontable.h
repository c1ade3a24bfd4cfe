// The options of both programs, each declared once: its names, the name of its value, its lines in
// --help and how it is read. The parser and the help texts are both made from this table, and the
// packaging tests hold the manual pages and the shell completions to the lists the help texts show.
#pragma once

#include "commandline/options.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// Whose --help lists an option. Both programs accept every option, so that vantrel can hand its line
// on to vantrel-gui as given; each lists those that do something there.
enum class ListedBy { vantrel, window, both };

// One option as its reader sees the line: its own values, another option's, and the environment,
// where a setting may come from when the option is not given.
class GivenOption
{
public:
    GivenOption(const QCommandLineParser &parser, const QString &name,
                const QProcessEnvironment &environment);

    bool isSet() const { return m_parser.isSet(m_name); }
    QString value() const { return m_parser.value(m_name); } // the last given
    QStringList values() const { return m_parser.values(m_name); }
    std::optional<QString> valueIfSet() const;
    std::optional<QString> otherValueIfSet(const QString &name) const;
    const QProcessEnvironment &environment() const { return m_environment; }

private:
    const QCommandLineParser &m_parser;
    QString m_name;
    const QProcessEnvironment &m_environment;
};

// What --help says of an option: its English text, broken into lines where they break on screen, as
// the catalogue knows it under "CommandLine"; translated as the help is shown, whose language may be
// chosen after the table is made. %1 stands for `value` (a default), in every language.
struct OptionHelp
{
    OptionHelp(const char *source, QString value = {}) : source(source), value(std::move(value)) {}

    const char *source;
    QString value;

    QString text() const;
};

struct OptionDeclaration
{
    QStringList names;     // the short one first where there is one: {"P", "output-dir"}
    const char *valueName; // as --help shows it in English: "DIR"; none for a flag
    OptionHelp help;
    ListedBy listedBy;
    // A flag given sets what it asks for; flags are read before anything else, so that --help and
    // --version answer whatever else the line holds.
    void (*set)(CommandLine &line) = nullptr;
    // A value is read then, in the table's order, whether given or not (a default may depend on the
    // environment or on an option read before); a value it refuses leaves line.error set, and the
    // readers after it are not run. None where another option's reader reads it.
    void (*read)(const GivenOption &given, CommandLine &line) = nullptr;

    bool takesValue() const { return valueName != nullptr; }
};

// In the order --help lists them.
const std::vector<OptionDeclaration> &optionTable();

// The lines of --help that describe the options `program` lists.
QString optionList(ListedBy program);
