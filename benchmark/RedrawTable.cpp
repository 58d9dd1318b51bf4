#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

// Prints one table of the scene benchmarks' results, read from the JSON files that the
// programs' benchmarks wrote (--benchmark_out): each scene's median time per action and its
// ratio to the floor of the same program and size. A run without repetitions has no median;
// its one time stands in for it.

namespace {

struct Row {
    QString program;
    QString scene;
    QString size;
    double ms;
};

double toMilliseconds(double time, const QString& unit)
{
    if (unit == QLatin1String("ns"))
        return time / 1e6;
    if (unit == QLatin1String("us"))
        return time / 1e3;
    if (unit == QLatin1String("s"))
        return time * 1e3;
    return time;
}

// The rows of one file, in the order they ran: "<program>/<scene>/<size>/…" with its median.
std::vector<Row> rowsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
    std::vector<Row> rows;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll())[QLatin1String("benchmarks")].toArray()) {
        const QJsonObject run = value.toObject();
        const bool aggregate = run[QLatin1String("run_type")].toString() == QLatin1String("aggregate");
        if (aggregate && run[QLatin1String("aggregate_name")].toString() != QLatin1String("median"))
            continue;
        if (!aggregate && run[QLatin1String("repetitions")].toInt() > 1)
            continue;
        const QStringList name = run[QLatin1String("run_name")].toString().split(QLatin1Char('/'));
        if (name.size() < 3)
            continue;
        rows.push_back({name[0], name[1], name[2],
                        toMilliseconds(run[QLatin1String("real_time")].toDouble(),
                                       run[QLatin1String("time_unit")].toString())});
    }
    return rows;
}

void printTable(const std::vector<Row>& rows)
{
    std::map<std::pair<QString, QString>, double> floors;
    for (const Row& row : rows)
        if (row.scene == QLatin1String("floor"))
            floors[{row.program, row.size}] = row.ms;
    std::printf("\n%-10s %-18s %-10s %10s %8s\n", "program", "scene", "size", "median ms", "x floor");
    for (const Row& row : rows) {
        std::printf("%-10s %-18s %-10s %10.3f", qPrintable(row.program), qPrintable(row.scene), qPrintable(row.size),
                    row.ms);
        const auto floor = floors.find({row.program, row.size});
        if (floor == floors.end())
            std::printf(" %8s\n", "-");
        else
            std::printf(" %8.2f\n", row.ms / floor->second);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Row> rows;
    for (int i = 1; i < argc; ++i)
        for (Row& row : rowsOf(QString::fromLocal8Bit(argv[i])))
            rows.push_back(std::move(row));
    printTable(rows);
    return rows.empty() ? 1 : 0;
}
