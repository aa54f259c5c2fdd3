// The module name under which the file helpers appear in call-stack texts.
#pragma once

namespace brinsolate {

inline constexpr const char* kFileModule = "Func  File Directory";

}  // namespace brinsolate
