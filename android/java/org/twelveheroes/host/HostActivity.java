package org.twelveheroes.host;

import android.os.Bundle;
import android.util.Log;

import org.libsdl.app.SDLActivity;

/**
 * The activity that hosts the game on a phone.
 *
 * <p>SDL's activity provides the window, input and sound, and runs the game's native
 * library on its own thread: the game thread. The game reaches this activity through
 * {@link GameBridge#currentActivity()} and calls the seven host methods below by name, on the
 * game thread, with String arguments in the order shown. A call must return quickly: work
 * that waits for a service runs elsewhere and answers through {@link HostProtocol} from
 * whatever thread it finishes on. An exception thrown here does not reach the player: the
 * game logs it as a failed host call and goes on.
 *
 * <p>The method names are the protocol's, hence their capital first letters.
 *
 * <p>The account, purchase and analytics services are not part of this source; each is an
 * integration point, marked below. Until one is connected, its requests are answered with a
 * failure text, so that the game tells the player instead of waiting without end.
 */
public class HostActivity extends SDLActivity {
    private static final String TAG = "TwelveHeroes";

    static final String NO_ACCOUNT_SERVICE = "The account service is not available";
    static final String NO_PURCHASE_SERVICE = "The shop is not available";

    @Override
    protected String[] getLibraries() {
        // The game's library last: SDL starts the main function of the last one.
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "twelveheroes"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // Registered before SDL starts the game thread, so the game's first call finds it.
        GameBridge.setCurrentActivity(this);
        super.onCreate(savedInstanceState);
    }

    /**
     * Sends the owed purchases once per game start, at the game's first call: by then the
     * game's bridge is installed to receive it, and no other answer has been sent. A game
     * started again in the same process (SDL keeps it) gets the list again.
     */
    private static synchronized void sendOwedOnce() {
        if (!GameBridge.firstCallOfThisStart()) return;
        // INTEGRATION POINT: purchase service, owed purchases. Ask the store for the
        // purchases that are paid or pending and not acknowledged (consumed), each with the
        // purchase id, currency and tier the game sent (keep them with the store's order, for
        // example as its obfuscated account or developer payload), and send them, oldest
        // first, with HostProtocol.owedPurchaseList; when the store cannot be asked, send
        // HostProtocol.owedUnknown instead. With no service connected nothing can be owed.
        HostProtocol.owedPurchaseList(java.util.Collections.<String>emptyList());
        // INTEGRATION POINT: purchase service, prices. Ask the store for the products'
        // prices as it shows them and send them with HostProtocol.productPrices. With no
        // service connected there are none to send, and the shop shows no prices.
    }

    @Override
    protected void onDestroy() {
        GameBridge.clearCurrentActivity(this);
        super.onDestroy();
    }

    /** An analytics event: a name from the game's catalogue and its value ("1" or a detail). */
    public void SendEvent(String eventName, String eventValue) {
        sendOwedOnce();
        // INTEGRATION POINT: analytics. Hand (eventName, eventValue) to the analytics service.
        // Nothing is answered. Until a service is connected, the event goes to the log.
        Log.i(TAG, "event " + eventName + " = " + eventValue);
    }

    /** Log in with an account and password; answered by LoginResult. */
    public void SendLogin(String loginName, String pw) {
        sendOwedOnce();
        // INTEGRATION POINT: account service, log in. Check (loginName, pw) with the account
        // service and answer HostProtocol.loginResult(HostProtocol.SUCCESS) on success, or
        // HostProtocol.loginResult(text) with a text for the player on failure.
        HostProtocol.loginResult(NO_ACCOUNT_SERVICE);
    }

    /** Register a new account; answered by RegResult. */
    public void SendReg(String userName, String pw) {
        sendOwedOnce();
        // INTEGRATION POINT: account service, register. Create the account (userName, pw) and
        // answer HostProtocol.regResult(HostProtocol.SUCCESS), or regResult(text) on failure.
        HostProtocol.regResult(NO_ACCOUNT_SERVICE);
    }

    /** Log in through the host's own login; answered by ThirdLoginResult. */
    public void SendThirdLogin() {
        sendOwedOnce();
        // INTEGRATION POINT: account service, the host's own login screen. Show it and answer
        // HostProtocol.thirdLoginResult(HostProtocol.SUCCESS) on success, any other text
        // otherwise (the game does not show it).
        HostProtocol.thirdLoginResult(NO_ACCOUNT_SERVICE);
    }

    /** Delete the current user; the game has already emptied its own store. Not answered. */
    public void SendDelUser() {
        sendOwedOnce();
        // INTEGRATION POINT: account service, delete the signed-in user. The protocol has no
        // answer for this call.
        Log.i(TAG, "delete user requested; no account service is connected");
    }

    /**
     * Buy the product {@code pdId} as purchase {@code purchaseId} (the game's id) of
     * {@code currency} ("Coin" or "Diamond") tier {@code tier} ("1".."9"); answered by
     * ShopResult.
     */
    public void SendPurchase(String pdId, String purchaseId, String currency, String tier) {
        sendOwedOnce();
        // INTEGRATION POINT: purchase service. Start the purchase of pdId, keeping purchaseId,
        // currency and tier with the store's order, and answer with
        // HostProtocol.purchaseAnswer(purchaseId, PAID | PENDING | DECLINED, ...) when the store
        // says; a pending payment that completes later (also after a restart, or a purchase
        // made in the store's own app) is one more answer with its id, product, currency and
        // tier. The game credits the currency once, when it is PAID.
        HostProtocol.purchaseAnswer(purchaseId, HostProtocol.DECLINED, pdId, currency, tier);
        Log.i(TAG, "purchase " + purchaseId + " declined: " + NO_PURCHASE_SERVICE);
    }

    /** The game has credited purchase {@code purchaseId} and saved the credit; not answered. */
    public void SendPurchaseAck(String purchaseId) {
        sendOwedOnce();
        // INTEGRATION POINT: purchase service, acknowledge. Acknowledge (consume) the purchase
        // kept under purchaseId, so that the store stops delivering it again. (From a game of
        // the first protocol this is a product id: the oldest paid purchase of it.)
        Log.i(TAG, "purchase " + purchaseId + " credited; no purchase service is connected");
    }
}
