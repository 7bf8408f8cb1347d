#pragma once
// Static helpers shared by the whole framework: random picks, number formats, hexadecimal
// colours, object paths, geometric tests and debug listings of collections.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/random/Random.h"
#include "platform/random/SeededRandom.h"
#include "platform/scene/Transform.h"
#include "utils/EnumFloatFormat.h"
#include "utils/IRandomizable.h"
#include "utils/TextOf.h"

namespace Platform {
class SceneObject;
class Component;
class Canvas;
class UiRect;
class BezierSpline;
}  // namespace Platform

namespace Core {

class Tools {
public:
    // ---- Random picks -------------------------------------------------------------------
    // Weighted pick by RandomChance(), drawing from the central game manager's generator.
    // Elements are pointers to IRandomizable (or to anything with a RandomChance()).
    template <class T>
    static T* RandomElementSmart(const std::vector<T*>& list);

    // Uniform pick with the engine's generator.
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        if (list.empty()) throw std::invalid_argument(kEmptyListMessage);
        return list[static_cast<size_t>(RandomIdx(list))];
    }
    template <class T>
    static const T& RandomItem(const std::unordered_set<T>& set);
    template <class T>
    static int RandomIdx(const std::vector<T>& list) {
        return Platform::Random::Range(0, static_cast<int>(list.size()));
    }
    // In place, with the tools' own generator (seeded from the clock on first use).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t i = list.size(); i >= 2; --i) {
            const auto k = static_cast<size_t>(Rng().NextBelow(i));
            std::swap(list[k], list[i - 1]);
        }
    }

    // ---- Formatting ---------------------------------------------------------------------
    static std::string Format(float value, EnumFloatFormat format);
    static std::string FormatFloatToDistance(float distInMeters);
    static std::string FormatFloatToTime(float timeInSecs);
    static std::string DisplaySecondsAsTimer(int nbSeconds);
    static std::string DisplayChancePercent(const IRandomizable& elemRandomizable);
    static char GetHex(int dec);
    static std::string RGBToHex(Platform::Color color);

    // ---- Hierarchy ----------------------------------------------------------------------
    // "/Root/Obj" for an object Obj under Root.
    static std::string GetPath(const Platform::Transform& current);
    static std::string GetPath(const Platform::SceneObject& current);
    // The descendants only, depth first.
    static std::vector<Platform::Transform*> GetAllChildren(const Platform::Transform& transform);
    // The first canvas on the object or its ancestors (inactive ones included); none without one.
    static Platform::Canvas* CanvasParent(const Platform::Transform& transform);
    static Platform::Canvas* CanvasParent(const Platform::UiRect& rect);
    // What ray casts the pointer into the object's interface: our engine ray casts every root
    // canvas, so it is the root above CanvasParent; none outside a canvas.
    static Platform::Canvas* GraphicRaycasterParent(const Platform::Transform& transform);
    static Platform::Canvas* GraphicRaycasterParent(const Platform::UiRect& rect);

    // ---- Geometry -----------------------------------------------------------------------
    // A box or sphere given by its transform and its local centre and size (or radius).
    static bool IsInside(Platform::Vec3 point, const Platform::Transform& box, Platform::Vec3 center, Platform::Vec3 size);
    static bool IsInsideUniform(Platform::Vec3 point, const Platform::Transform& box, Platform::Vec3 center, float sizeHalf);
    static bool IsInsideSphere(Platform::Vec3 point, const Platform::Transform& sphere, Platform::Vec3 center, float radius);
    static Platform::Vec2 ToV2(Platform::Vec3 v3) { return {v3.x, v3.y}; }
    // Bottom-left and top-right world corners of a rectangle, and their middle. All three fill
    // the shared allCornersWorld buffer.
    static Platform::Vec3 GetMinWorldCorner(const Platform::UiRect& rect);
    static Platform::Vec3 GetMaxWorldCorner(const Platform::UiRect& rect);
    static Platform::Vec3 GetCenterInWorldCorner(const Platform::UiRect& rect);
    // Points `distBezierDiscretize` apart along the spline from its start, relative to the spline
    // object's world position. With useFixedDistBetweenPoints and more than two points, the
    // inner points are then spread evenly along the polyline between the first and the last.
    // A distance of 0 or less (which would never end) is out of range.
    static std::vector<Platform::Vec3> DiscretizeBezierCurve(const Platform::BezierSpline& spline, float distBezierDiscretize,
                                                             bool useFixedDistBetweenPoints);

    // The world corners of the last corner query.
    static inline std::array<Platform::Vec3, 4> allCornersWorld{};
    // A shared value the tools keep for their users; nothing in the framework reads it.
    static inline float alpha = 0;

    // ---- Debug listings -----------------------------------------------------------------
    template <class C>
    static std::string GetFullInfo(const C& collection, bool doNewLineEachElement = true, int maxShow = -1);
    template <class T>
    static std::string GetFullInfoWithRandomChance(const std::vector<T*>& list);
    // Object names, at most maxShow of them (all when maxShow < 0).
    static std::string GetShortInfo(const std::vector<Platform::SceneObject*>& list, bool doNewLineEachElement, int maxShow);
    // Engine objects or components by where they are: their path from the root, components
    // followed by " [" + their type + "]".
    template <class C>
    requires requires(const C& c) { c.begin(); }
    static std::string GetFullIinfos(const C& collection, bool doNewLineEachElement = true) {
        return Listing(collection, doNewLineEachElement, -1, [](const auto& e) { return FullText(e); });
    }
    // Engine objects or components by their object's name alone.
    template <class C>
    requires requires(const C& c) { c.begin(); }
    static std::string GetSmallInfo(const C& collection, bool doNewLineEachElement = true) {
        return Listing(collection, doNewLineEachElement, -1, [](const auto& e) { return SmallText(e); });
    }
    static std::string GetSmallInfo(const Platform::SceneObject* object) { return SmallText(object); }
    static std::string GetSmallInfo(const Platform::Component* component) { return SmallText(component); }

    static constexpr const char* kEmptyListMessage = "Cannot select a random item from an empty list";
    static constexpr const char* kEmptySetMessage = "Cannot select a random item from an empty hashset";
    static constexpr const char* kSetPickFailedMessage = "RandomItem in hash but didn't find any! :-(";

private:
    static Platform::SeededRandom& Rng();
    // The central game manager's next draw in [0, 1).
    static float CentralRandom01();
    static void LogError(const std::string& line);

    template <class T>
    static std::string ElementText(const T& e) {
        if constexpr (std::is_pointer_v<T>) return e ? TextOf(*e) : std::string("nullElement");
        else return TextOf(e);
    }
    // A dictionary entry: "key: value".
    template <class K, class V>
    static std::string ElementText(const std::pair<K, V>& e) {
        return ElementText(e.first) + ": " + ElementText(e.second);
    }
    static std::string FullText(const Platform::SceneObject* object);
    static std::string FullText(const Platform::Component* component);
    static std::string SmallText(const Platform::SceneObject* object);
    static std::string SmallText(const Platform::Component* component);
    template <class T>
    static std::string FullText(const T* e) {
        return FullText(static_cast<const Platform::Component*>(e));
    }
    template <class T>
    static std::string SmallText(const T* e) {
        return SmallText(static_cast<const Platform::Component*>(e));
    }

    // "Empty"; else, one per line, "#" + count + a line break and each text + a line break;
    // inline, each text + ", ". At most maxShow elements when maxShow >= 0.
    template <class C, class F>
    static std::string Listing(const C& collection, bool doNewLineEachElement, int maxShow, F&& text) {
        if (collection.empty()) return "Empty";
        std::string out;
        if (doNewLineEachElement) out = "#" + std::to_string(collection.size()) + "\n";
        int shown = 0;
        for (const auto& e : collection) {
            if (maxShow >= 0 && shown++ >= maxShow) break;
            out += text(e);
            out += doNewLineEachElement ? "\n" : ", ";
        }
        return out;
    }
};

template <class T>
const T& Tools::RandomItem(const std::unordered_set<T>& set) {
    if (set.empty()) throw std::invalid_argument(kEmptySetMessage);
    int target = Platform::Random::Range(0, static_cast<int>(set.size()));
    for (const T& item : set)
        if (target-- == 0) return item;
    throw std::logic_error(kSetPickFailedMessage);
}

template <class C>
std::string Tools::GetFullInfo(const C& collection, bool doNewLineEachElement, int maxShow) {
    return Listing(collection, doNewLineEachElement, maxShow, [](const auto& e) { return ElementText(e); });
}

template <class T>
std::string Tools::GetFullInfoWithRandomChance(const std::vector<T*>& list) {
    if (list.empty()) return "Empty";
    std::string out = "#" + std::to_string(list.size()) + "\n";
    for (const T* e : list) {
        if (!e) out += "nullElement";
        else out += TextOf(*e) + "(" + FloatText(e->RandomChance()) + ")";
        out += "\n";
    }
    return out;
}

template <class T>
T* Tools::RandomElementSmart(const std::vector<T*>& list) {
    if (list.empty()) {
        LogError("[Tools] RandomElementSmart but list is empty... :(");
        return nullptr;
    }
    const float random01 = CentralRandom01();
    float sumAllFactors = 0;
    for (const T* e : list)
        if (e) sumAllFactors += e->RandomChance();
    if (sumAllFactors <= 0) {
        LogError("[Tools] RandomElementSmart but sumAllFactors=" + FloatText(sumAllFactors) +
                 " need fix! list: " + GetFullInfoWithRandomChance(list));
        return nullptr;
    }
    float accumulated = 0;
    for (T* e : list) {
        if (!e) continue;
        const float chance = e->RandomChance();
        if (chance < 0) {
            LogError("[Tools] RandomElementSmart but element RandomChance is negative! element: " + TextOf(*e) +
                     " list: " + GetFullInfoWithRandomChance(list));
            continue;
        }
        if (chance == 0) continue;
        accumulated += chance / sumAllFactors;
        if (random01 < accumulated) return e;
    }
    LogError("[Tools] RandomElementSmart Should never be here... #nbElements: " + std::to_string(list.size()) +
             " sumAllFactors: " + FloatText(sumAllFactors) + " random01: " + FloatText(random01));
    return RandomItem(list);
}

}  // namespace Core
