#pragma once

namespace brimblet::NativeReviewRequest {

/// None of the channels has a store review to ask for.
inline void RequestReview() {}

}  // namespace brimblet::NativeReviewRequest
