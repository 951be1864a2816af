#pragma once

#include <type_traits>
#include <utility>

namespace engine::detail {

// A borrowed callable for the length of one call: no copy, no allocation. The callable must outlive the call.
template <class Sig>
class FunctionRef;

template <class R, class... A>
class FunctionRef<R(A...)> {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, A...>)
    FunctionRef(F&& f) noexcept  // NOLINT: implicit, like the std::function it stands in for
        : object_(const_cast<void*>(static_cast<const void*>(&f))),
          invoke_([](void* o, A... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<A>(a)...); }) {}

    R operator()(A... a) const { return invoke_(object_, std::forward<A>(a)...); }

private:
    void* object_;
    R (*invoke_)(void*, A...);
};

}  // namespace engine::detail
