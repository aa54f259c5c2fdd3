// How often the error handling tries to erase a file (VOFERASEEX, 500 ms
// apart) before it goes on without.
#pragma once

namespace brinsolate {

inline constexpr int kEraseTries = 50;

}  // namespace brinsolate
