// The peer that rootscan's certification is measured against: Arb's own isolation of the
// real roots of f on [low, high] (arb_calc_isolate_roots), then bisection refinement of each
// block that holds exactly one root, as a user of the library would write it. It prints the
// roots it isolated and the blocks it left unknown.
// Run: build/bench/arb_isolation_peer sin|sin_inverse LOW HIGH
#include <arb_calc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// 64 bits, the significand of rootscan's extended numbers.
constexpr slong kPrecision = 64;
// Halvings of each isolated block: from a block of the scan's width to about 1e-15 of it.
constexpr slong kRefinements = 50;

// f and, when asked for more terms, its Taylor series at the ball x.
int Sine(arb_ptr out, const arb_t x, void*, slong order, slong precision) {
  arb_struct series[2];
  arb_init(series);
  arb_init(series + 1);
  arb_set(series, x);
  arb_one(series + 1);
  _arb_poly_sin_series(out, series, order < 2 ? 1 : 2, order, precision);
  arb_clear(series);
  arb_clear(series + 1);
  return 0;
}

int SineOfInverse(arb_ptr out, const arb_t x, void*, slong order, slong precision) {
  arb_ptr series = _arb_vec_init(order + 1);
  arb_ptr inverse = _arb_vec_init(order + 1);
  arb_set(series, x);
  arb_one(series + 1);
  _arb_poly_inv_series(inverse, series, 2, order, precision);
  _arb_poly_sin_series(out, inverse, order, order, precision);
  _arb_vec_clear(series, order + 1);
  _arb_vec_clear(inverse, order + 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: arb_isolation_peer sin|sin_inverse LOW HIGH\n");
    return 64;
  }
  const arb_calc_func_t f = std::strcmp(argv[1], "sin") == 0 ? Sine : SineOfInverse;
  arf_interval_t block;
  arf_interval_init(block);
  arf_set_d(&block->a, std::atof(argv[2]));
  arf_set_d(&block->b, std::atof(argv[3]));

  arf_interval_ptr blocks = nullptr;
  int* flags = nullptr;
  const slong found =
      arb_calc_isolate_roots(&blocks, &flags, f, nullptr, block, 60, 1000000, 1000000, kPrecision);
  slong roots = 0, unknown = 0;
  arf_interval_t root;
  arf_interval_init(root);
  for (slong i = 0; i < found; ++i) {
    if (flags[i] != 1) {
      ++unknown;
      continue;
    }
    ++roots;
    arb_calc_refine_root_bisect(root, f, nullptr, blocks + i, kRefinements, kPrecision);
    arf_printd(&root->a, 19);
    std::printf("\n");
  }
  std::printf("isolated %ld roots, %ld blocks unknown\n", static_cast<long>(roots),
              static_cast<long>(unknown));
  arf_interval_clear(root);
  _arf_interval_vec_clear(blocks, found);
  flint_free(flags);
  arf_interval_clear(block);
  flint_cleanup();
  return 0;
}
