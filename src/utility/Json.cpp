#include "utility/Json.h"

#include <nlohmann/json.hpp>

namespace brimblet {
namespace {

using Tree = nlohmann::ordered_json;

/// Text from outside must not be able to exhaust the stack.
constexpr int kDeepestNesting = 64;

Json FromTree(const Tree& tree) {
    if (tree.is_boolean()) return {tree.get<bool>()};
    if (tree.is_number_unsigned() && tree.get<std::int64_t>() < 0) return {tree.get<double>()};
    if (tree.is_number_integer()) return {tree.get<std::int64_t>()};
    if (tree.is_number()) return {tree.get<double>()};
    if (tree.is_string()) return {tree.get<std::string>()};
    if (tree.is_array()) {
        Json::Array elements;
        for (const Tree& element : tree) elements.push_back(FromTree(element));
        return {std::move(elements)};
    }
    if (!tree.is_object()) return {};
    Json::Object members;
    for (const auto& member : tree.items()) members.push_back({member.key(), FromTree(member.value())});
    return {std::move(members)};
}

struct ToTree {
    Tree operator()(const Json::Array& elements) const {
        Tree tree = Tree::array();
        for (const Json& element : elements) tree.push_back(std::visit(*this, element.value));
        return tree;
    }
    Tree operator()(const Json::Object& members) const {
        Tree tree = Tree::object();
        for (const Json::Member& member : members) tree[member.name] = std::visit(*this, member.value.value);
        return tree;
    }
    template <class Scalar>
    Tree operator()(const Scalar& scalar) const {
        return scalar;
    }
};

}  // namespace

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Tree::parse_event_t /*event*/, Tree& /*parsed*/) {
        if (depth > kDeepestNesting) throw JsonError("the JSON text is nested too deeply");
        return true;
    };
    try {
        return FromTree(Tree::parse(text, limitDepth));
    } catch (const Tree::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    return std::visit(ToTree{}, value).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    if (const auto* members = If<Object>()) {
        for (const Member& member : *members) {
            if (member.name == name) return &member.value;
        }
    }
    return nullptr;
}

}  // namespace brimblet
