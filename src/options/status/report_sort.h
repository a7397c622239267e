#pragma once
// How a report list orders two cells when a column header is clicked: as
// hexadecimal numbers when both read wholly as such, else as decimal numbers
// (a trailing "%" allowed), else as dates, else as text, case-sensitively.
#include <QString>

#include <optional>

namespace vx {

std::optional<qulonglong> Read_Hexadecimal(const QString& text);
std::optional<double> Read_Decimal(const QString& text);
// Dates with an optional time: ISO (2024-03-31), month/day/year and
// day.month.year.
std::optional<qint64> Read_Date(const QString& text);

// Negative, 0 or positive as a sorts before, with or after b.
int Compare_Report_Cells(const QString& a, const QString& b);

}  // namespace vx
