#pragma once

namespace vb {

// A candidate's ten price and gain multipliers in one region. Changes are multiplied in, so an
// effect is undone by multiplying with the reciprocal; every factor must lie in [0.5, 2.0].
class Parameters {
  public:
    float owner_cost_money_mul = 1;
    float owner_cost_pop_mul = 1;
    float trespass_money_discount = 1;
    float trespass_pop_discount = 1;
    float occupy_money_discount = 1;
    float grab_money_discount = 1;
    float grab_pop_multiplier = 1;
    float loyalty_money_mul = 1;
    float loyalty_pop_mul = 1;
    float upgrade_discount = 1;

    Parameters Clone() const { return *this; }

    void MultiplyOwnerParams(float money, float pop);
    void MultiplyTrespassParams(float money, float pop);
    // Tests both factors but applies only the money one: the one caller with a popularity factor
    // passes the same factor again on removal, so applying it would compound.
    void MultiplyGrabParams(float money, float pop);
    void MultiplyOccupyDiscount(float money);
    void MultiplyLoyaltyParams(float money, float pop);
    void MultiplyUpgradeDiscount(float money);

    template <class V>
    void Visit(V& v) {
        v("owner_cost_money_mul", owner_cost_money_mul);
        v("owner_cost_pop_mul", owner_cost_pop_mul);
        v("trespass_money_discount", trespass_money_discount);
        v("trespass_pop_discount", trespass_pop_discount);
        v("occupy_money_discount", occupy_money_discount);
        v("grab_money_discount", grab_money_discount);
        v("grab_pop_multiplier", grab_pop_multiplier);
        v("loyalty_money_mul", loyalty_money_mul);
        v("loyalty_pop_mul", loyalty_pop_mul);
        v("upgrade_discount", upgrade_discount);
    }

    bool operator==(const Parameters&) const = default;

  private:
    // Logs the range error and answers false when a factor lies outside [0.5, 2.0].
    static bool InRange(float money, float pop = 1);
};

}  // namespace vb
