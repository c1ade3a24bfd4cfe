// Tells what became of every address: the saved path (or a JSON line) on stdout, failures on stderr.
#pragma once

#include "cli/addressoutcome.h"

#include <QByteArray>

#include <cstdio>

// One line of JSON: {"address":…,"id":…,"path":…,"bytes":…,"seconds":…,"error":…}, with null for a
// missing id, path or error.
QByteArray outcomeJson(const AddressOutcome &outcome);

class OutcomeReport final
{
public:
    explicit OutcomeReport(bool json, std::FILE *out = stdout) : m_json(json), m_out(out) {}

    void add(const AddressOutcome &outcome) const;

private:
    bool m_json;
    std::FILE *m_out;
};
