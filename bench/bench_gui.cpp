// "Расчет" from the click to the new caption, and start-up up to the first painted frame.
#include "app/startup.h"
#include "scores/saps2_glasgow/saps2_glasgow_page.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void choose(QWidget *root, const QString &name, int index) {
    root->findChild<QComboBox *>(name)->setCurrentIndex(index);
}

// Clicks a shown button and checks that the caption became the expected result.
void clickLoop(benchmark::State &state, QAbstractButton *button, const ResultLabel *label) {
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        benchmark::DoNotOptimize(label->text().size());
    }
}

void BM_Saps2Click(benchmark::State &state) {
    auto form = startUp();
    form->show();
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    Saps2GlasgowPage *page = form->TabSheet3;
    for (int n = 46; n <= 51; ++n)
        choose(page, QStringLiteral("ComboBox%1").arg(n), 1);
    clickLoop(state, page->BitBtn7, page->Label3);
    if (!page->Label3->text().startsWith(QStringLiteral("Оценка в баллах")))
        state.SkipWithError("no SAPS II result");
}
BENCHMARK(BM_Saps2Click)->Unit(benchmark::kMicrosecond);

void BM_GlasgowOnlyClick(benchmark::State &state) {
    auto form = startUp();
    form->show();
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    Saps2GlasgowPage *page = form->TabSheet3;
    page->RadioButton6->setChecked(true);
    for (int n = 49; n <= 51; ++n)
        choose(page, QStringLiteral("ComboBox%1").arg(n), 1);
    clickLoop(state, page->BitBtn9, page->Label5);
    if (!page->Label5->text().endsWith(QStringLiteral("сознание ясное")))
        state.SkipWithError("no Glasgow result");
}
BENCHMARK(BM_GlasgowOnlyClick)->Unit(benchmark::kMicrosecond);

void BM_StartUp(benchmark::State &state) {
    for (auto _ : state) {
        auto form = startUp();
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstFrame(benchmark::State &state) {
    for (auto _ : state) {
        auto form = startUp();
        form->show();
        // Rendering the window is what the first paint costs, whatever the platform.
        QPixmap frame = form->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
