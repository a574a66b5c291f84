#include "window/explain/verdict_look.h"

#include "solver/solve_tables.h"

namespace rootscan {

QString VerdictWords(Verdict verdict) {
  return QString::fromUtf8(VerdictRussianWords(verdict));
}

QString VerdictMeaning(Verdict verdict) {
  switch (verdict) {
    case Verdict::kPole:
      return QStringLiteral("смена знака — скачок f через полюс, корня там нет");
    case Verdict::kFault:
      return QStringLiteral("уточнение прервано арифметической ошибкой");
    case Verdict::kNotConverged:
      return QStringLiteral("500 итераций, а сходимости нет");
    case Verdict::kOutside:
      return QStringLiteral("значение лежит вне интервала");
    case Verdict::kRoot:
      return QStringLiteral("сошлось к доказанному корню на отрезке смены знака");
    case Verdict::kOtherRoot:
      return QStringLiteral("сошлось к доказанному корню, но вне отрезка смены знака");
    case Verdict::kUndecided:
      return QStringLiteral("рядом место, где доказательство ничего не решило");
    case Verdict::kNoRoot:
      return QStringLiteral("рядом нет доказанного корня: итерации застряли");
  }
  return {};
}

QColor VerdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::kRoot:
      return QColor(0, 150, 0);  // green: a true root, found where it was bracketed
    case Verdict::kOtherRoot:
      return QColor(230, 140, 0);  // orange: a root, but another one
    case Verdict::kNoRoot:
      return QColor(150, 0, 200);  // violet: a stall
    case Verdict::kPole:
      return QColor(0, 0, 0);
    case Verdict::kOutside:
      return QColor(0, 140, 160);
    case Verdict::kNotConverged:
      return QColor(140, 80, 20);
    case Verdict::kFault:
    case Verdict::kUndecided:
      return QColor(128, 128, 128);
  }
  return {};
}

QColor RootMarkColour(bool missed) {
  return missed ? QColor(200, 0, 200) : QColor(60, 60, 60);
}

QColor PoleColour() {
  return QColor(0, 0, 0);
}

}  // namespace rootscan
