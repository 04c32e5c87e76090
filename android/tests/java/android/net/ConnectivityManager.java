package android.net;

/**
 * Stand-in for the desktop test: the calls the native reachability provider makes, with
 * Android's signatures. It answers with the network and capabilities it was made with, or
 * throws as Android does for an app without the ACCESS_NETWORK_STATE permission.
 */
public class ConnectivityManager {
    private final Network active;
    private final NetworkCapabilities capabilities;
    private final boolean permitted;

    public ConnectivityManager(Network active, NetworkCapabilities capabilities, boolean permitted) {
        this.active = active;
        this.capabilities = capabilities;
        this.permitted = permitted;
    }

    public Network getActiveNetwork() {
        if (!permitted) {
            throw new SecurityException("ConnectivityService: Neither user 10123 nor current process has "
                    + "android.permission.ACCESS_NETWORK_STATE.");
        }
        return active;
    }

    public NetworkCapabilities getNetworkCapabilities(Network network) {
        return network != null && network == active ? capabilities : null;
    }
}
