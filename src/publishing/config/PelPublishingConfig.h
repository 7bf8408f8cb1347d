#pragma once
// The publishing configuration asset: 23 properties, each a tooltip and a text, read by position
// (entry i is the property whose enumeration value is i; tooltips only help whoever fills it in).
// The keys and endpoints of the application live in its file, never in code.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ScriptsCore::Tools {

class PelPublishingConfig {
public:
    enum class PropertiesEnum {
        AppName = 0,
        PrototypeCode = 1,
        IOSBundleID = 2,
        IOSAppID = 3,
        AndroidPackageName = 4,
        Developer = 5,
        Designer = 6,
        DateStarted = 7,
        PrototypeKey = 8,
        FBAppID = 9,
        FBPageID = 10,
        InstagramID = 11,
        CampaignID = 12,
        AdsetID = 13,
        TrakliDevKey = 14,
        EndPointDev = 15,
        EndPointProd = 16,
        IOSXAppKey = 17,
        AndroidXAppKey = 18,
        Release = 19,
        PrototypeDBSheet = 20,
        LatestBuildNumber = 21,
        IOSSigningTeamID = 22,
    };
    static constexpr int kPropertyCount = 23;

    class PropertyInfo {
    public:
        PropertyInfo() = default;
        PropertyInfo(std::string tooltip, std::string value) : Tooltip(std::move(tooltip)), _value(std::move(value)) {}
        std::string Tooltip;
        const std::string& Value() const { return _value; }
        void SetValue(std::string value) { _value = std::move(value); }
        bool operator==(const PropertyInfo&) const = default;

    private:
        std::string _value;
    };

    std::vector<PropertyInfo> ListProperties;

    // Indexes ListProperties by position. Reading a property needs it.
    void InitProperties();
    bool HasProperties() const { return _indexed; }
    // Property -> position in ListProperties.
    const std::map<PropertiesEnum, size_t>& Properties() const { return _properties; }
    // Resets ListProperties to the 23 defaults (secret keys empty: they come from the asset only).
    void CreatePropertyList();

    // Null when the list was too short for it.
    const PropertyInfo* FindProperty(PropertiesEnum property) const;
    // Fails (std::out_of_range) when the list was too short for it.
    const std::string& GetSetting(PropertiesEnum property) const;
    // The production endpoint when `isRelease`, else the development one.
    const std::string& GetEventEndpoint(bool isRelease) const;
    // The Android app key.
    const std::string& XAppKey() const;

    bool IsRelease() const { return _isRelease; }
    // Also writes "True" or "False" into the Release property and the first entry whose tooltip is
    // the release tooltip.
    void SetIsRelease(bool isRelease);

    static std::string_view PropertyName(PropertiesEnum property);
    static std::string_view DefaultTooltip(PropertiesEnum property);

    // Empty when `url` may serve as an event endpoint: https, or plain http to this machine only,
    // since every request carries the app key.
    static std::string EndpointProblem(std::string_view url);

private:
    friend class PelPublishingConfigFile;  // restores the stored flag without the setter's writes

    std::map<PropertiesEnum, size_t> _properties;
    bool _indexed = false;
    bool _isRelease = false;
};

}  // namespace ScriptsCore::Tools
