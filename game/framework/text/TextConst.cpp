#include "game/framework/text/TextConst.h"

#ifndef SKYHULL_SUPPORT_EMAIL
#error "SKYHULL_SUPPORT_EMAIL is a build setting (game/CMakeLists.txt)"
#endif
#ifndef SKYHULL_POLICY_HOST
#error "SKYHULL_POLICY_HOST is a build setting (game/CMakeLists.txt)"
#endif

const std::string_view TextConst::FEED_BACK_EMAIL = SKYHULL_SUPPORT_EMAIL;
const std::string_view TextConst::URL_Privacy_Policy =
    "https://" SKYHULL_POLICY_HOST "/privacypolicy/Orbwreck/android/index.html";
const std::string_view TextConst::URL_User_Agreement =
    "https://" SKYHULL_POLICY_HOST "/privacypolicy/Orbwreck/android/useragreement.html";
