package org.twelveheroes.host;

/**
 * The answers the host sends to the game: which display object receives which callback.
 *
 * <p>Each callback carries one string; exactly {@link #SUCCESS} means success, anything else
 * is a failure. For the registration and the login the failure text is shown to the player
 * as it is, so it should be written for the player. The methods may be called from any
 * thread; the game handles the answer on its own thread.
 */
public final class HostProtocol {
    /** The display object that carries the start screen controller. */
    public static final String START_MANAGER = "StartManager";
    /** The display object that carries the hub overlay controller (the shop). */
    public static final String UI_MANAGER = "UiManager";

    public static final String REG_RESULT = "RegResult";
    public static final String LOGIN_RESULT = "LoginResult";
    public static final String THIRD_LOGIN_RESULT = "ThirdLoginResult";
    public static final String SHOP_RESULT = "ShopResult";
    public static final String OWED_PURCHASES = "OwedPurchases";
    public static final String PRODUCT_PRICES = "ProductPrices";

    /** Separates the product ids of {@link #owedPurchases}. */
    public static final String OWED_SEPARATOR = ",";

    /** The one answer that means success (of a host of the first protocol, for a purchase). */
    public static final String SUCCESS = "1";

    /** The states of a purchase answer. */
    public static final String PAID = "paid";
    public static final String PENDING = "pending";
    public static final String DECLINED = "declined";

    private HostProtocol() {}

    /** Answers SendReg. */
    public static void regResult(String ret) {
        GameBridge.sendMessage(START_MANAGER, REG_RESULT, ret);
    }

    /** Answers SendLogin. */
    public static void loginResult(String ret) {
        GameBridge.sendMessage(START_MANAGER, LOGIN_RESULT, ret);
    }

    /** Answers SendThirdLogin. */
    public static void thirdLoginResult(String ret) {
        GameBridge.sendMessage(START_MANAGER, THIRD_LOGIN_RESULT, ret);
    }

    /** Sends a ShopResult argument as it is. */
    public static void shopResult(String isOne) {
        GameBridge.sendMessage(UI_MANAGER, SHOP_RESULT, isOne);
    }

    /**
     * Answers SendPurchase(pdId, purchaseId, currency, tier), or tells a later completion of
     * a pending payment (also one the game did not ask for in this run): the purchase id the
     * game sent, the state PAID, PENDING or DECLINED, and what the game sent with it (pass
     * null for what is not known). The game credits a purchase once, when it is PAID.
     */
    public static void purchaseAnswer(String purchaseId, String state, String pdId, String currency, String tier) {
        shopResult(purchaseJson(purchaseId, state, pdId, currency, tier));
    }

    /** {"purchase":"...","state":"paid","product":"...","currency":"Coin","tier":1} */
    public static String purchaseJson(String purchaseId, String state, String pdId, String currency, String tier) {
        StringBuilder out = new StringBuilder("{\"purchase\":").append(quote(purchaseId));
        out.append(",\"state\":").append(quote(state));
        if (pdId != null) out.append(",\"product\":").append(quote(pdId));
        if (currency != null) out.append(",\"currency\":").append(quote(currency));
        if (tier != null && tier.matches("[1-9]")) out.append(",\"tier\":").append(tier);
        return out.append('}').toString();
    }

    /**
     * Sent when the host starts, before any other answer: every purchase paid or pending and
     * not yet acknowledged, each made with purchaseJson, oldest first.
     */
    public static void owedPurchaseList(java.util.List<String> purchases) {
        GameBridge.sendMessage(UI_MANAGER, OWED_PURCHASES, "{\"purchases\":[" + String.join(",", purchases) + "]}");
    }

    /** Sent instead of the list when the store cannot say what is owed: the game drops nothing. */
    public static void owedUnknown(String why) {
        GameBridge.sendMessage(UI_MANAGER, OWED_PURCHASES, "{\"unknown\":" + quote(why) + "}");
    }

    /** A JSON string. */
    static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
            else out.append(c);
        }
        return out.append('"').toString();
    }

    /**
     * The first protocol's owed list (a host that keeps no purchase ids): the product ids of
     * the purchases that were paid but not yet acknowledged with SendPurchaseAck, oldest first.
     * The game credits those it has not credited yet and acknowledges each one. Send it also
     * when nothing is owed (an empty list): the game then knows that purchases it still
     * waits for were never paid.
     */
    public static void owedPurchases(java.util.List<String> productIds) {
        GameBridge.sendMessage(UI_MANAGER, OWED_PURCHASES, String.join(OWED_SEPARATOR, productIds));
    }

    /**
     * Sent once when the host starts, after owedPurchases: each product's price as the store
     * shows it to the player ("$0.99"), as a JSON object of product id to price text, for
     * example {"twelveheroes.recharge.1":"$0.99"}. The shop shows it on the tiers of that
     * product. Not sending it leaves the tiers without prices; nothing else depends on it.
     */
    public static void productPrices(String pricesJson) {
        GameBridge.sendMessage(UI_MANAGER, PRODUCT_PRICES, pricesJson);
    }
}
