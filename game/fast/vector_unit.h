// The AVX2 code paths, with BMI1, BMI2, LZCNT and POPCNT, which every AVX2
// processor has in practice (each is checked all the same). The default
// build targets every x86-64 processor, so the functions that use them are
// compiled for them one by one and run only where detail::HasAvx2() says the
// processor has them.
#pragma once

namespace numcage::fast {

// True when the processor runs the AVX2 code paths of the fast stages, and
// they are not switched off.
bool HasAvx2();
// Switches the AVX2 code paths off (or back on), so that tests can run the
// plain ones on any processor.
void UseAvx2Paths(bool use);

}  // namespace numcage::fast

// NUMCAGE_NO_AVX2_PATHS builds the plain paths alone, as on other processors.
#if !defined(NUMCAGE_NO_AVX2_PATHS) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NUMCAGE_HAS_AVX2_PATHS 1
#include <immintrin.h>
#define NUMCAGE_AVX2 __attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt")))

namespace numcage::fast {

NUMCAGE_AVX2 inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }

}  // namespace numcage::fast

#else
#define NUMCAGE_HAS_AVX2_PATHS 0
#endif
