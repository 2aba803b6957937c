// Help pages with many format changes: reading, building and laying out a page must stay well
// under a frame's patience, since the help window waits for it.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

#include "bench_application.h"
#include "language/rtf_reader.h"
#include "presentation/rtf_document.h"

namespace {

using namespace tavuri;

using bench::EnsureApplication;

constexpr double HelpPageWidth = 580;

// One paragraph of runs one letter long, bold on and off: 40,000 of them make a 180 KB page.
std::string ManyRunsPage(int runs) {
    std::string page = "{\\rtf1 ";
    for (int i = 0; i < runs; ++i)
        page += i % 2 == 0 ? "\\b x" : "\\b0 y";
    return page + "\\par}";
}

// Reading, building and laying out the whole page, as the help window shows it.
void BM_OpenHelpPageOfManyRuns(benchmark::State& state) {
    EnsureApplication();
    const std::string page = ManyRunsPage(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument document;
        document.setTextWidth(HelpPageWidth);
        FillTextDocument(document, ReadRtf(page));
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
    state.counters["page_kb"] = double(page.size()) / 1024;
}
BENCHMARK(BM_OpenHelpPageOfManyRuns)
    ->Arg(1000)
    ->Arg(40000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

// 2.2 million Cyrillic letters in one run and one word, as \'hh escapes: kept up to the text
// bound, in paragraphs of a bounded length.
void BM_OpenHelpPageOfOneLongWord(benchmark::State& state) {
    EnsureApplication();
    std::string page = "{\\rtf1\\ansi\\ansicpg1251 ";
    for (int i = 0; i < 2200000; ++i)
        page += "\\'e0";
    page += "\\par}";
    for (auto _ : state) {
        QTextDocument document;
        document.setTextWidth(HelpPageWidth);
        FillTextDocument(document, ReadRtf(page));
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
        state.counters["characters"] = double(document.characterCount());
    }
}
BENCHMARK(BM_OpenHelpPageOfOneLongWord)->Unit(benchmark::kMillisecond);

// One paragraph of that many runs laid out with no bound, to show where the reader's bound
// (RtfMaxParagraphRuns) stands: the time grows with the square of the runs.
void BM_LayOutParagraphOfRuns(benchmark::State& state) {
    EnsureApplication();
    QTextCharFormat bold, plain;
    bold.setFontWeight(QFont::Bold);
    plain.setFontWeight(QFont::Normal);
    for (auto _ : state) {
        QTextDocument document;
        document.setTextWidth(HelpPageWidth);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (int i = 0; i < state.range(0); ++i)
            cursor.insertText(QStringLiteral("x"), i % 2 == 0 ? bold : plain);
        cursor.endEditBlock();
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_LayOutParagraphOfRuns)
    ->Arg(int(RtfMaxParagraphRuns))
    ->Arg(2 * int(RtfMaxParagraphRuns))
    ->Arg(4 * int(RtfMaxParagraphRuns))
    ->Arg(8 * int(RtfMaxParagraphRuns))
    ->Unit(benchmark::kMillisecond);

} // namespace
