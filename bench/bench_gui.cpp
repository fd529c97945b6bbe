// Each "Расчет" from the click to the new caption, and start-up up to the first painted frame.
#include "app/startup.h"
#include "widgets/radio_group.h"
#include "pages/apache3_page.h"
#include "pages/child_glasgow_page.h"
#include "pages/crib_apgar_page.h"
#include "pages/saps2_glasgow_page.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void chooseItems(QWidget *page, int first, int last, int index) {
    for (int n = first; n <= last; ++n) {
        auto *list = page->findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(n));
        list->setCurrentIndex(std::min(index, list->count() - 1));
    }
}

// Clicks a shown button, then checks once that the caption is a result, not a question.
void clickLoop(benchmark::State &state, QAbstractButton *button, const ResultLabel *label,
               const QString &start) {
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        benchmark::DoNotOptimize(label->text().size());
    }
    if (!label->text().startsWith(start)) state.SkipWithError("the click gave no result");
}

std::unique_ptr<TForm1> shownOn(int tab) {
    auto form = startUp();
    form->show();
    form->PageControl1->setCurrentIndex(tab);
    return form;
}

void BM_Apache3Click(benchmark::State &state) {
    auto form = shownOn(0);
    Apache3Page *page = form->TabSheet1;
    chooseItems(page, 1, 23, 1);
    page->ListBox1->item(1)->setSelected(true);
    clickLoop(state, page->BitBtn1, page->Label1,
              QStringLiteral("Оценка объективного статуса по шкале APACHE-III\r"));
}
BENCHMARK(BM_Apache3Click)->Unit(benchmark::kMicrosecond);

void BM_CribClick(benchmark::State &state) {
    auto form = shownOn(1);
    CribApgarPage *page = form->TabSheet2;
    chooseItems(page, 24, 29, 3);
    clickLoop(state, page->BitBtn3, page->Label2, QStringLiteral("индекс оценки по шкале CRIB равен "));
}
BENCHMARK(BM_CribClick)->Unit(benchmark::kMicrosecond);

void BM_ApgarClick(benchmark::State &state) {
    auto form = shownOn(1);
    CribApgarPage *page = form->TabSheet2;
    page->RadioButton4->setChecked(true);
    chooseItems(page, 30, 34, 2);
    clickLoop(state, page->BitBtn5, page->Label2, QStringLiteral("оценка по шкале АПГАР в баллах равна "));
}
BENCHMARK(BM_ApgarClick)->Unit(benchmark::kMicrosecond);

void BM_Saps2Click(benchmark::State &state) {
    auto form = shownOn(2);
    Saps2GlasgowPage *page = form->TabSheet3;
    chooseItems(page, 46, 51, 1);
    clickLoop(state, page->BitBtn7, page->Label3, QStringLiteral("Оценка в баллах по шкале SAPS-II равна "));
}
BENCHMARK(BM_Saps2Click)->Unit(benchmark::kMicrosecond);

void BM_GlasgowOnlyClick(benchmark::State &state) {
    auto form = shownOn(2);
    Saps2GlasgowPage *page = form->TabSheet3;
    page->RadioButton6->setChecked(true);
    chooseItems(page, 49, 51, 1);
    clickLoop(state, page->BitBtn9, page->Label5, QStringLiteral("Оценка по шкале Глазго: "));
}
BENCHMARK(BM_GlasgowOnlyClick)->Unit(benchmark::kMicrosecond);

void BM_ChildGlasgowClick(benchmark::State &state) {
    auto form = shownOn(3);
    ChildGlasgowPage *page = form->TabSheet4;
    page->RadioGroup1->setItemIndex(0);
    page->RadioGroup2->setItemIndex(0);
    page->RadioGroup3->setItemIndex(0);
    clickLoop(state, page->BitBtn11, page->Label4,
              QStringLiteral("Оценка ребенка по шкале Глазго в баллах составляет "));
}
BENCHMARK(BM_ChildGlasgowClick)->Unit(benchmark::kMicrosecond);

void BM_StartUp(benchmark::State &state) {
    for (auto _ : state) {
        auto form = startUp();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming(); // closing the window is not start-up
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstFrame(benchmark::State &state) {
    for (auto _ : state) {
        auto form = startUp();
        form->show();
        // Rendering the whole window is what its first paint costs, whatever the platform.
        QPixmap frame = form->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
