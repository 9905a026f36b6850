#include "TableRule.h"

#include <algorithm>

namespace apptest {

namespace {

void CollectFields(const RuleExpression& expression, std::vector<std::string>& fields) {
    if (expression.kind == RuleExpression::Field &&
        std::find(fields.begin(), fields.end(), expression.field) == fields.end())
        fields.push_back(expression.field);
    for (const RuleExpression& operand : expression.operands)
        CollectFields(operand, fields);
}

} // namespace

std::optional<long long> RuleValue(const RuleExpression& expression, const FieldNumber& number) {
    switch (expression.kind) {
    case RuleExpression::Number:
        return expression.number;
    case RuleExpression::Field:
        return number(expression.field);
    default:
        break;
    }
    const std::optional<long long> left = RuleValue(expression.operands.at(0), number);
    const std::optional<long long> right = RuleValue(expression.operands.at(1), number);
    if (!left || !right)
        return std::nullopt;
    switch (expression.kind) {
    case RuleExpression::Sum:
        return *left + *right;
    case RuleExpression::Difference:
        return *left - *right;
    default:
        return *left * *right;
    }
}

std::optional<bool> RuleHolds(const TableRule& rule, const FieldNumber& number) {
    const std::optional<long long> left = RuleValue(rule.left, number);
    const std::optional<long long> right = RuleValue(rule.right, number);
    if (!left || !right)
        return std::nullopt;
    if (rule.comparison == "<")
        return *left < *right;
    if (rule.comparison == "<=")
        return *left <= *right;
    if (rule.comparison == ">")
        return *left > *right;
    return *left >= *right;
}

std::vector<std::string> RuleFields(const TableRule& rule) {
    std::vector<std::string> fields;
    CollectFields(rule.left, fields);
    CollectFields(rule.right, fields);
    return fields;
}

} // namespace apptest
