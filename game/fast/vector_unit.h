// The vector code paths of the fast stages, one kind per build target:
//   - x86-64: AVX2, with BMI1, BMI2, LZCNT and POPCNT, which every AVX2
//     processor has in practice (each is checked all the same). The default
//     build targets every x86-64 processor, so the functions that use them
//     are compiled for them one by one and run only where HasAvx2() says the
//     processor has them.
//   - WebAssembly built with -msimd128: the 128-bit SIMD instructions. A
//     module cannot test for them when it runs (one that has them does not
//     load where they are missing), so they are a choice of the build, and
//     the page checks for them before it loads the module.
#pragma once

namespace numcage::fast {

// True when the processor runs the AVX2 code paths of the fast stages, and
// they are not switched off.
bool HasAvx2();
// True when the build has the WebAssembly SIMD code paths and they are not
// switched off.
bool HasSimd128();
// Switches the vector code paths off (or back on), so that tests can run the
// plain ones too, on any processor and in any build.
void UseVectorPaths(bool use);

}  // namespace numcage::fast

// NUMCAGE_NO_VECTOR_PATHS builds the plain paths alone, as on other targets.
#if !defined(NUMCAGE_NO_VECTOR_PATHS) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NUMCAGE_HAS_AVX2_PATHS 1
#include <immintrin.h>
#define NUMCAGE_AVX2 __attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt")))

namespace numcage::fast {

NUMCAGE_AVX2 inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }

}  // namespace numcage::fast

#else
#define NUMCAGE_HAS_AVX2_PATHS 0
#endif

#if !defined(NUMCAGE_NO_VECTOR_PATHS) && defined(__wasm_simd128__)
#define NUMCAGE_HAS_SIMD128_PATHS 1
#include <wasm_simd128.h>
#else
#define NUMCAGE_HAS_SIMD128_PATHS 0
#endif
