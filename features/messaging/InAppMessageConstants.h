#pragma once

// The vocabulary of the server-defined in-app message templates: the template ids and the keys of a message's
// template property map.

namespace ruvo::ui {

struct InAppMessageConstants {
    struct AvailableTemplates {
        static constexpr const char* Standard = "standard_interstitial";
        static constexpr const char* Confirm = "confirm_interstitial";
        static constexpr const char* Test = "test_trigger_template";
    };

    struct TemplatePropertyKeys {
        struct Message {
            static constexpr const char* Text = "message_text";
        };
        struct Banner {
            static constexpr const char* Enabled = "has_banner";
            // Spelled with three n, as the server sends it.
            static constexpr const char* Title = "bannner_title";
        };
        struct CloseButton {
            static constexpr const char* Enabled = "has_close_button";
        };
        struct CTAButton1 {
            static constexpr const char* Enabled = "has_cta_button_1";
            static constexpr const char* Color = "cta_button_1_color";
            static constexpr const char* Text = "cta_button_1_text";
            static constexpr const char* DeeplinkUrl = "cta_button_1_deeplink";
        };
        struct CTAButton2 {
            static constexpr const char* Enabled = "has_cta_button_2";
            static constexpr const char* Color = "cta_button_2_color";
            static constexpr const char* Text = "cta_button_2_text";
            static constexpr const char* DeeplinkUrl = "cta_button_2_deeplink";
        };
        struct Subscript {
            static constexpr const char* Enabled = "has_subscript";
            static constexpr const char* Color = "subscript_color";
            static constexpr const char* Text = "subscript_text";
        };
        struct Deeplink {
            static constexpr const char* Url = "deeplink_url";
        };
        struct Timer {
            // Seconds since 1970-01-01 00:00 UTC, as the decimal text of an int32.
            static constexpr const char* Expiration = "expiration_date";
            static constexpr const char* HasTimer = "has_timer";
        };
        struct Image {
            // The image's address; also the asset name of the image in the message's bundle.
            static constexpr const char* CustomImage = "custom_image";
        };
    };
};

} // namespace ruvo::ui
