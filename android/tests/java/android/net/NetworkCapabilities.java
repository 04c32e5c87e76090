package android.net;

import java.util.HashSet;
import java.util.Set;

/**
 * Stand-in for the desktop test: the two queries the native reachability provider makes,
 * with Android's signatures and constant values.
 */
public class NetworkCapabilities {
    public static final int TRANSPORT_CELLULAR = 0;
    public static final int TRANSPORT_WIFI = 1;
    public static final int TRANSPORT_BLUETOOTH = 2;
    public static final int TRANSPORT_ETHERNET = 3;
    public static final int TRANSPORT_VPN = 4;
    public static final int NET_CAPABILITY_INTERNET = 12;

    private final Set<Integer> transports = new HashSet<>();
    private final Set<Integer> capabilities = new HashSet<>();

    public NetworkCapabilities addTransport(int transport) {
        transports.add(transport);
        return this;
    }

    public NetworkCapabilities addCapability(int capability) {
        capabilities.add(capability);
        return this;
    }

    public boolean hasTransport(int transport) {
        return transports.contains(transport);
    }

    public boolean hasCapability(int capability) {
        return capabilities.contains(capability);
    }
}
