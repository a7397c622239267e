/*
 * Cells are read as hexadecimal numbers, decimal numbers or dates, and Compare_Report_Cells takes
 * the first of these kinds that both cells read as, else plain text. Because hexadecimal is tried
 * first, "abc" and "ff" compare as 2748 and 255. Two strings of decimal digits also read as
 * hexadecimal, and their order stays that of their decimal values: "9" reads as 9 and "10" as 16.
 */
#include "options/status/report_sort.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace vx {
namespace {

template <typename T>
int Three_Way(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

std::optional<qulonglong> Read_Hexadecimal(const QString& text)
{
    // At most 16 digits, so every match fits in 64 bits; "0x" and surrounding spaces are optional.
    static const QRegularExpression hex(QStringLiteral("^\\s*(0[xX])?([0-9A-Fa-f]{1,16})\\s*$"));
    const QRegularExpressionMatch m = hex.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = m.captured(2).toULongLong(&ok, 16);
    return ok ? std::optional<qulonglong>(value) : std::nullopt;
}

std::optional<double> Read_Decimal(const QString& text)
{
    // Accepts "12", "-3.5", ".5", "7." and "45 %"; the percent sign is dropped, so "45%" compares
    // as 45.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))\\s*%?\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint64> Read_Date(const QString& text)
{
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd"),        QStringLiteral("yyyy-MM-dd HH:mm"),  QStringLiteral("yyyy-MM-dd HH:mm:ss"),
        QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("M/d/yyyy"),       QStringLiteral("M/d/yyyy H:mm"),
        QStringLiteral("M/d/yyyy H:mm:ss"),  QStringLiteral("M/d/yy"),           QStringLiteral("d.M.yyyy"),
        QStringLiteral("d.M.yyyy H:mm"),
    };
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QString& format : formats) {
        const QDateTime when = QDateTime::fromString(trimmed, format);
        // The first format that parses wins, and milliseconds since the epoch put dates written in
        // different formats on one scale.
        if (when.isValid())
            return when.toMSecsSinceEpoch();
    }
    return std::nullopt;
}

int Compare_Report_Cells(const QString& a, const QString& b)
{
    if (const auto x = Read_Hexadecimal(a), y = Read_Hexadecimal(b); x && y)
        return Three_Way(*x, *y);
    if (const auto x = Read_Decimal(a), y = Read_Decimal(b); x && y)
        return Three_Way(*x, *y);
    if (const auto x = Read_Date(a), y = Read_Date(b); x && y)
        return Three_Way(*x, *y);
    // QString::compare may return any magnitude; Three_Way turns it into -1, 0 or 1.
    return Three_Way(QString::compare(a, b, Qt::CaseSensitive), 0);
}

}  // namespace vx
