#include "engine/io/json_text.h"

#include <nlohmann/json.hpp>

namespace quintaro {
namespace {

/// Takes the reader's events and keeps the values of every open object and list on one stack, with the open
/// objects' names on another, until the object or list closes.
class TreeBuilder {
public:
    explicit TreeBuilder(bool throws) : throws_(throws) {}

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(Json(value)); }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Begin(); }
    bool key(Json::string_t& name) {
        names_.push_back(std::move(name));
        return true;
    }
    bool end_object() {
        const Open open = End();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(values_.size() - open.firstValue);
        for (size_t value = open.firstValue, name = open.firstName; value < values_.size(); ++value, ++name) {
            const auto [member, made] = members.emplace(std::move(names_[name]), std::move(values_[value]));
            if (!made) member->second = std::move(values_[value]);
        }
        values_.resize(open.firstValue);
        names_.resize(open.firstName);
        return Put(std::move(object));
    }

    bool start_array(std::size_t) { return Begin(); }
    bool end_array() {
        const Open open = End();
        Json list = Json::array();
        auto& elements = list.get_ref<Json::array_t&>();
        elements.assign(std::make_move_iterator(values_.begin() + static_cast<std::ptrdiff_t>(open.firstValue)),
                        std::make_move_iterator(values_.end()));
        values_.resize(open.firstValue);
        return Put(std::move(list));
    }

    /// The error comes in its own type, and goes on in it.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        if (throws_) throw error;
        return false;
    }

    Json Take() { return std::move(result_); }

private:
    struct Open {
        size_t firstValue;
        size_t firstName;
    };

    /// Where the members of the object or list that opens begin on the stacks.
    bool Begin() {
        open_.push_back({values_.size(), names_.size()});
        return true;
    }
    Open End() {
        const Open open = open_.back();
        open_.pop_back();
        return open;
    }

    bool Put(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else {
            values_.push_back(std::move(value));
        }
        return true;
    }

    const bool throws_;
    std::vector<Json> values_;
    std::vector<Json::string_t> names_;
    std::vector<Open> open_;
    Json result_;
};

Json Parse(std::string_view text, bool throws) {
    TreeBuilder builder(throws);
    if (!Json::sax_parse(text, &builder)) return Json(Json::value_t::discarded);
    return builder.Take();
}

}  // namespace

Json ParseJson(std::string_view text) {
    return Parse(text, true);
}

Json ParseJsonOrDiscarded(std::string_view text) {
    return Parse(text, false);
}

}  // namespace quintaro
