// The chart's axes: automatic scaling to the points and tick labels in "#,##0.###".
#include <QTest>
#include <vector>

#include "window/chart/axis_scale.h"
#include "window/chart/axis_ticks.h"
#include "window/chart/tick_label.h"

using Ticks = std::vector<double>;

namespace {
// Labels are compared character by character, so an ordinary space in an expected text would fail.
const QString kNoBreakSpace(QChar(0x00A0));
}

// Qt Test runs each slot once for every row of the slot with the same name plus "_data". A row
// streams its values in the order the columns were added, and QFETCH must name the column with its
// exact type.
class AxisLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void TickLabelFormat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("label");
    const QChar comma(QLatin1Char(',')), point(QLatin1Char('.'));
    const QString space = kNoBreakSpace;
    QTest::newRow("zero") << 0.0 << comma << space << "0";
    QTest::newRow("integer") << 4.0 << comma << space << "4";
    QTest::newRow("one decimal") << 4.5 << comma << space << "4,5";
    QTest::newRow("trailing zeros dropped") << 4.25 << comma << space << "4,25";
    // The sum is 0.30000000000000004 in double; at three decimals the tail is gone.
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << comma << space << "0,3";
    QTest::newRow("below one: leading zero") << 0.125 << comma << space << "0,125";
    QTest::newRow("three decimals at most") << 1.23456 << comma << space << "1,235";
    // Rounding must come before grouping: 999.9996 has three integer digits, but at three decimals
    // it is 1000 and needs a separator.
    QTest::newRow("rounds into the integer part")
        << 999.9996 << comma << space << "1" + space + "000";
    QTest::newRow("grouped thousands") << 1234.5 << comma << space << "1" + space + "234,5";
    QTest::newRow("grouped millions")
        << 1234567.0 << comma << space << "1" + space + "234" + space + "567";
    QTest::newRow("negative") << -1234.25 << comma << space << "-1" + space + "234,25";
    QTest::newRow("negative below one") << -0.75 << comma << space << "-0,75";
    QTest::newRow("tiny positive is zero") << 0.0004 << comma << space << "0";
    // The sign is decided after rounding: -0.0004 becomes zero, and "-0" must not appear.
    QTest::newRow("tiny negative is zero, unsigned") << -0.0004 << comma << space << "0";
    QTest::newRow("negative zero") << -0.0 << comma << space << "0";
    QTest::newRow("point and comma separators") << 1234.5 << point << ","
                                                << "1,234.5";
    // 21 digits, beyond any 64-bit integer, so the integer part cannot pass through one.
    QTest::newRow("large") << 1e20 << comma << space
                           << "100" + space + "000" + space + "000" + space + "000" + space +
                                  "000" + space + "000" + space + "000";
  }
  void TickLabelFormat() {
    QFETCH(double, value);
    QFETCH(QChar, decimal);
    QFETCH(QString, group);
    QFETCH(QString, label);
    QCOMPARE(rootscan::TickLabel(value, decimal, group), label);
  }

  // Labels on an axis whose ticks lie `increment` apart.
  void AxisTickLabelFormat_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("increment");
    QTest::addColumn<QString>("label");
    const QString space = kNoBreakSpace;
    QTest::newRow("ordinary: #,##0.###") << 4.2 << 0.2 << "4,2";
    QTest::newRow("ordinary, grouped") << 1500.0 << 500.0 << "1" + space + "500";
    // From here the increment sets the decimals. Ticks 0.0001 apart need four, or 4.5953 and its
    // neighbour 4.5954 would both read 4,595.
    QTest::newRow("a thousandth apart: three decimals") << 4.595 << 0.001 << "4,595";
    QTest::newRow("a ten-thousandth apart: four") << 4.5953 << 0.0001 << "4,5953";
    // Written plainly this takes 15 characters, over the limit of 12, so it turns scientific and
    // keeps all 13 decimals.
    QTest::newRow("deep zoom, 1e-13 apart: over 12 characters, scientific")
        << 4.5953000000001 << 1e-13 << "4,5953000000001E0";
    QTest::newRow("12 decimal characters stay plain") << 4.595300001 << 1e-9 << "4,595300001";
    // The length is judged after the zeros are dropped: the increment asks for 13 decimals, yet
    // "4,5953" is short and stays plain.
    QTest::newRow("deep zoom, trailing zeros dropped") << 4.5953 << 1e-13 << "4,5953";
    QTest::newRow("12 characters stay plain")
        << 123456789.0 << 1e8 << "123" + space + "456" + space + "789";
    QTest::newRow("13 characters become scientific") << 3e36 << 1e36 << "3E36";
    // The mantissa's decimals come from the increment too: 5e35 is 0.5 of 1e36, so one decimal is
    // needed.
    QTest::newRow("scientific keeps the increment's digits") << 1.5e36 << 5e35 << "1,5E36";
    // Separators and the sign count towards the length: "-2 000 000 000" is 14 characters.
    QTest::newRow("negative scientific") << -2e9 << 1e9 << "-2E9";
    QTest::newRow("zero among huge ticks") << 0.0 << 1e36 << "0";
    // Small numbers hit the same limit, since 1.1e-20 would need 21 decimals written plainly.
    QTest::newRow("tiny increments: scientific") << 1.1e-20 << 1e-21 << "1,1E-20";
  }
  void AxisTickLabelFormat() {
    QFETCH(double, value);
    QFETCH(double, increment);
    QFETCH(QString, label);
    QCOMPARE(rootscan::AxisTickLabel(value, increment, QLatin1Char(','), kNoBreakSpace), label);
  }

  // A locale that is not installed pairs a "." decimal with "." groups: "10.5" beside
  // "1.500" would read as one and a half.
  void GroupSeparatorIsNeverTheDecimalSymbol_data() {
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("localeGroup");
    QTest::addColumn<QString>("group");
    QTest::newRow("comma decimal, space groups") << QChar(',') << kNoBreakSpace << kNoBreakSpace;
    QTest::newRow("point decimal, comma groups") << QChar('.') << ","
                                                 << ",";
    // On a clash the group becomes an ordinary space, not the no-break one; without a clash the
    // locale's own separator passes through unchanged.
    QTest::newRow("point decimal, point groups") << QChar('.') << "."
                                                 << " ";
    QTest::newRow("comma decimal, comma groups") << QChar(',') << ","
                                                 << " ";
  }
  void GroupSeparatorIsNeverTheDecimalSymbol() {
    QFETCH(QChar, decimal);
    QFETCH(QString, localeGroup);
    QFETCH(QString, group);
    QCOMPARE(rootscan::LabelGroupSeparator(decimal, localeGroup), group);
  }

  void AutomaticScaling_data() {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("maxIntervals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<Ticks>("ticks");
    // The bounds stay those of the data, and ticks are multiples of a round increment inside them.
    // Here 3 / 10 = 0.3 is raised to 0.5.
    QTest::newRow("default table's x, increment 0.5")
        << 4.0 << 7.0 << 10 << 4.0 << 7.0 << Ticks{4, 4.5, 5, 5.5, 6, 6.5, 7};
    // 2.1 / 6 = 0.35 is raised to 0.5, and the ticks begin at -1, the first multiple at or above
    // -1.2, not at the bound itself.
    QTest::newRow("bounds that are no multiple")
        << -1.2 << 0.9 << 6 << -1.2 << 0.9 << Ticks{-1, -0.5, 0, 0.5};
    QTest::newRow("increment 2") << 0.0 << 11.0 << 6 << 0.0 << 11.0 << Ticks{0, 2, 4, 6, 8, 10};
    // 5.5 is raised to 10, not lowered to 5, which would make 11 intervals where 10 are allowed.
    QTest::newRow("increment 10 above the raw 5.5")
        << 0.0 << 55.0 << 10 << 0.0 << 55.0 << Ticks{0, 10, 20, 30, 40, 50};
    // A zero span gives no increment, so it is widened to [4, 6] first; then 2 / 4 = 0.5.
    QTest::newRow("one value gets a unit either side")
        << 5.0 << 5.0 << 4 << 4.0 << 6.0 << Ticks{4, 4.5, 5, 5.5, 6};
    QTest::newRow("negative only") << -9.0 << -1.0 << 4 << -9.0 << -1.0 << Ticks{-8, -6, -4, -2};
  }
  void AutomaticScaling() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(int, maxIntervals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(Ticks, ticks);
    const rootscan::AxisScale scale = rootscan::AutomaticScale(lowest, highest, maxIntervals);
    QCOMPARE(scale.minimum, minimum);
    QCOMPARE(scale.maximum, maximum);
    // QCOMPARE leaves the slot on a mismatch, which keeps the indexing below within both lists.
    QCOMPARE(scale.ticks.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
      QVERIFY2(std::abs(scale.ticks[i] - ticks[i]) < 1e-12,
               qPrintable(QString("tick %1 is %2").arg(i).arg(scale.ticks[i])));
  }

  // The offset shown once deep in a zoom: the roundest number within the span.
  void RoundestWithin_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("roundest");
    QTest::addColumn<int>("power");
    // The power is that of the ten whose multiple was found: 4.5952967 is the one multiple of 1e-7
    // in this span, and no multiple of 1e-6 lies in it.
    QTest::newRow("deep on the root") << 4.59529665 << 4.59529675 << 4.5952967 << -7;
    // 1, 2 and 3 all lie within; the middle is 1.85, so 2 is taken.
    QTest::newRow("several units: nearest the middle") << 0.5 << 3.2 << 2.0 << 0;
    // A rounder number beats a closer unit: 8, 9, 11 and 12 also lie within, but 10 is a multiple
    // of ten.
    QTest::newRow("a ten within") << 7.5 << 12.5 << 10.0 << 1;
    QTest::newRow("negative") << -4.59529675 << -4.59529665 << -4.5952967 << -7;
    QTest::newRow("tiny above zero")
        << 1.648558e-7 - 5e-14 << 1.648558e-7 + 5e-14 << 1.648558e-7 << -13;
  }
  void RoundestWithin() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, roundest);
    QFETCH(int, power);
    int found = 0;
    const double value = rootscan::RoundestWithin(low, high, &found);
    // Relative, because the expected numbers run from about 1.6e-7 to 10.
    QVERIFY2(std::abs(value - roundest) <= 1e-15 * std::abs(roundest),
             qPrintable(QString::number(value, 'g', 17)));
    QCOMPARE(found, power);
  }

  // Labels that fit: plain while short, distances from an offset deep in a zoom, and no
  // more ticks than the axis' pixels give room for.
  void FittedTicks_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("labels");
    // Zero pixels means no limit by width: 3 / 4 = 0.75 is raised to 1 and all four ticks stay.
    QTest::newRow("plain, all ticks")
        << 4.0 << 7.0 << 0.0 << QString() << QStringList{"4", "5", "6", "7"};
    // A label takes 40 pixels plus a gap of 10. Ticks 1 apart lie 33 pixels apart on this axis,
    // too close; 2 apart they have 67, which leaves 4 and 6.
    QTest::newRow("plain, thinned to fit")
        << 4.0 << 7.0 << 100.0 << QString() << QStringList{"4", "6"};
    QTest::newRow("deep: distances from the offset")
        << 4.59529665 << 4.59529675 << 0.0 << "+4,5952967E0" << QStringList{"-5E-8", "0", "5E-8"};
    // The distances 5e-8 apart would lie 45 pixels apart, under the 50 needed, so only the zero at
    // the offset is left.
    QTest::newRow("deep and narrow: fewer distances")
        << 4.59529665 << 4.59529675 << 90.0 << "+4,5952967E0" << QStringList{"0"};
  }
  void FittedTicks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, pixels);
    QFETCH(QString, offset);
    QFETCH(QStringList, labels);
    // Every label 40 pixels wide, 10 apart; at most 4 intervals.
    const rootscan::AxisTicks ticks =
        rootscan::FittedTicks(low, high, {4, pixels, [](const QString&) { return 40.0; }, 10},
                              QLatin1Char(','), QStringLiteral(" "));
    QCOMPARE(ticks.offset, offset);
    QCOMPARE(ticks.labels, labels);
    // Ticks and labels are paired by index, so thinning must drop both together.
    QCOMPARE(ticks.ticks.size(), static_cast<std::size_t>(labels.size()));
  }

  // Whatever the span, the ticks lie inside it, ascend, and are not too many.
  void TicksStayInsideTheSpan_data() {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("tiny span") << 1.0 << 1.0 + 1e-9;
    // The difference of these ends overflows a double to infinity, so an increment cannot come
    // from a plain subtraction.
    QTest::newRow("span near the double range") << -1.7e308 << 1.7e308;
    // Doubles near 1e15 are 0.125 apart, still fine enough for ticks half a unit apart.
    QTest::newRow("large offset, small span") << 1e15 << 1e15 + 3;
    // The smallest positive double: a tenth of it rounds to zero, and a zero increment would never
    // advance.
    QTest::newRow("subnormal span") << 0.0 << 4.9e-324;
  }
  void TicksStayInsideTheSpan() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const rootscan::AxisScale scale = rootscan::AutomaticScale(lowest, highest, 10);
    QCOMPARE(scale.minimum, lowest);
    QCOMPARE(scale.maximum, highest);
    // Ten intervals have at most 11 ticks; the bound leaves room for one more.
    QVERIFY(scale.ticks.size() <= 12);
    for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
      // A millionth of the span is allowed for rounding in a tick computed at the very edge.
      QVERIFY(scale.ticks[i] >= scale.minimum - (scale.maximum - scale.minimum) * 1e-6);
      QVERIFY(scale.ticks[i] <= scale.maximum + (scale.maximum - scale.minimum) * 1e-6);
      // Strict, so a tick that rounds onto the one before it fails.
      if (i > 0)
        QVERIFY(scale.ticks[i] > scale.ticks[i - 1]);
    }
  }
};

// No application object is made, as only plain functions are called. The moc include that follows
// is needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(AxisLabelsTest)
#include "axis_labels_test.moc"
