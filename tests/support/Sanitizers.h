#pragma once

namespace brimblet::test {

/// Everything is several times slower under the sanitizers, so the long tests take a shorter form.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace brimblet::test
