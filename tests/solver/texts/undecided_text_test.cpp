// What the explanations say of a stretch the proof left undecided: its ends told apart, and
// a stretch that is a pole told as that pole; and the conditions' words across a pole.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "solver/texts/certification_texts.h"
#include "solver/texts/method_texts.h"

namespace rootscan {
namespace {

// Both lists come by value and are moved in. The other fields keep their defaults, so a case's
// expected text hangs on its poles alone: enclosures in `poles`, exact numbers in `knownPoles`.
Certification With(std::vector<Enclosure> poles, std::vector<Extended> knownPoles = {}) {
  Certification certification;
  certification.poles = std::move(poles);
  certification.knownPoles = std::move(knownPoles);
  return certification;
}

TEST(UndecidedText, TellsTheEndsApartAndAPoleAsThePole) {
  // The ends lie 5e-8 apart, so the expected text goes to eight decimals, where an ordinary
  // stretch gets seven.
  const Enclosure nearPi{3.14159265L, 3.1415927L};
  // About 1.8e-15 wide around 1: it takes fifteen decimals to tell the ends apart. The same
  // enclosure serves as region and as pole, which makes the region the pole itself; [0,5; 1,5]
  // merely holds it.
  const Enclosure pole{0.9999999999999991L, 1.0000000000000009L};
  const struct {
    const char* name;
    Enclosure region;
    Certification certification;
    std::string text;
  } cases[] = {
      {"ends that agree in seven decimals",
       nearPi,
       {},
       "Не удалось доказать, есть ли корни на "
       "[3,14159265; 3,14159270]"},
      {"an ordinary stretch",
       {2.5L, 3.0L},
       {},
       "Не удалось доказать, есть ли корни на "
       "[2,5000000; 3,0000000]"},
      {"the pole the proof pinned, nothing else", pole, With({pole}),
       "На [0,999999999999999; 1,000000000000001] лежит полюс x = 1,0000000000: f там не "
       "ограничена"},
      {"a wider stretch that holds the pinned pole",
       {0.5L, 1.5L},
       With({pole}),
       "Не удалось доказать, есть ли корни на [0,5000000; 1,5000000], где лежит полюс x = "
       "1,0000000000"},
      {"the equation's own pole, exact",
       {-0.5L, 0.5L},
       With({}, {0}),
       "Не удалось доказать, есть ли корни на [-0,5000000; 0,5000000], где лежит полюс x = 0"},
      {"a pole elsewhere", nearPi, With({pole}),
       "Не удалось доказать, есть ли корни на "
       "[3,14159265; 3,14159270]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UndecidedText(c.region, c.certification, ','), c.text);
  }
}

TEST(ConditionsDescription, AcrossAPoleNamesTheContinuity) {
  MethodConditions conditions;
  conditions.verdict = ConditionsVerdict::kFailed;
  conditions.condition = Condition::kContinuity;
  // The bracket's ends are told as the symbols X and X′, so the verdict and the condition are all
  // this text needs.
  EXPECT_EQ(ConditionsDescription(MethodId::kBisection, conditions, ','),
            "Не выполнено: f непрерывна на [X; X′]: между X и X′ лежит полюс\n"
            "Метод работает как обычно, но сходимость не гарантирована.");
  // The key is fixed ASCII, verdict then condition, and must not change along with the wording
  // above.
  EXPECT_EQ(ConditionsKeyText(conditions), "failed:continuity");
}

}  // namespace
}  // namespace rootscan
