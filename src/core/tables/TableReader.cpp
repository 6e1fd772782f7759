/*
 * Turns a text file into table rows and gives up at the first line that does not fit. ReadLines
 * hands each data line to a Cells, whose ReadField overloads take the cells in order through Next.
 * A bad cell does not interrupt its line: Cells keeps the problem, and ReadLines passes it to Fail
 * after the line. The rows read up to then are still returned, so a caller has to look at Error
 * before using them.
 */
#include "core/tables/TableReader.h"

#include "core/NumberList.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "platform/TableText.h"

namespace {

// Translators write a line break as the two characters "\n".
std::string WithLineBreaks(std::string_view cell) {
    std::string text(cell);
    // The search resumes at the new break, which holds no backslash, so each pass leaves one pair
    // fewer.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

TalkLines StringParser(std::string_view source) {
    std::string unquoted(source);
    std::erase(unquoted, '"');
    TalkLines lines;
    for (const std::string_view line : Split(unquoted, '\n')) {
        // Counts characters, not bytes, so a lone character of three UTF-8 bytes is dropped too.
        if (DecodeUtf8(line).size() > 1) lines.emplace_back(line);
    }
    return lines;
}

void Cells::Require(bool isMet, std::string_view expected) {
    if (isMet || m_Problem) return;
    // m_Taken counts from 1 and may pass the end: the fourth read from a line of three cells
    // reports column 4 and "the end of the line".
    const std::string found =
        m_Taken > m_Line.cells.size() ? "the end of the line" : Format("\"{0}\"", m_Line.cells[m_Taken - 1]);
    m_Problem = Format("line {0}, column {1}: expected {2}, found {3}", m_Line.number, m_Taken, expected, found);
}

std::string_view Cells::Next() {
    const bool exists = ++m_Taken <= m_Line.cells.size();
    Require(exists, "another cell");
    return exists ? m_Line.cells[m_Taken - 1] : std::string_view();
}

template <class Number>
void Cells::ReadNumber(Number& field, std::string_view expected) {
    const std::optional<Number> number = Parse<Number>(Next());
    Require(number.has_value(), expected);
    // An unreadable number becomes 0, so the field has a value while the rest of the line is read.
    field = number.value_or(0);
}

void Cells::ReadField(int& field) {
    ReadNumber(field, "a whole number of 32 bits");
}

void Cells::ReadField(int64_t& field) {
    ReadNumber(field, "a whole number of 64 bits");
}

void Cells::ReadField(float& field) {
    ReadNumber(field, "a number");
}

void Cells::ReadField(double& field) {
    ReadNumber(field, "a number");
}

void Cells::ReadField(std::string& field) {
    field = WithLineBreaks(Next());
}

void Cells::ReadField(std::vector<int>& field) {
    Require(DotSplit(field, Next()), "whole numbers separated by commas");
}

void Cells::ReadField(TalkLines& field) {
    field = StringParser(Next());
    // Done after the split, so a written "\n" breaks the text inside a talk line and does not
    // start another one.
    for (std::string& line : field) line = WithLineBreaks(line);
}

void TableReader::Fail(std::string_view fileName, std::string_view problem) {
    if (!m_Error) m_Error = Format("table {0}: {1}", fileName, problem);
}

void TableReader::ReadLines(std::string_view fileName, const std::function<void(Cells&)>& read,
                            const std::function<void()>& skip) {
    if (m_Error) return;
    const std::filesystem::path path = m_Resources / Format("{0}.txt", fileName);
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return Fail(fileName, Format("cannot read {0}", path.string()));
    // An editor that changed the line ends would otherwise leave a table that is silently empty.
    if (text->find("\r\n") == std::string::npos) return Fail(fileName, "line 1 does not end with CR LF");

    for (const TableLine& line : SplitTable(*text)) {
        if (line.IsSkipped()) {
            // A skipped line still takes up a position, which keeps the rows after it at theirs.
            skip();
            continue;
        }
        Cells cells(line);
        read(cells);
        if (cells.Problem()) return Fail(fileName, *cells.Problem());
    }
}
